#pragma once

#include <functional>

namespace Engine {
class Button;
}

namespace Vantorel::View::Common {

// When the game plays by itself (the executable's --autoplay), the buttons a player would press
// next are pressed for them, after a pause a viewer can follow. Nothing happens otherwise.
class AutoPlayPress {
 public:
  AutoPlayPress() = delete;

  static constexpr int DefaultDelayMilliseconds = 1000;

  // Presses the button once the delay (unscaled game time) has passed, if it still exists, is
  // active and can be pressed then.
  static void PressLater(Engine::Button* button, int delayMilliseconds = DefaultDelayMilliseconds);
  // The same, but after the delay it also waits until `ready` holds (a screen that must first
  // settle, popups that must close), checked once a frame.
  static void PressWhenReady(Engine::Button* button, std::function<bool()> ready,
                             int delayMilliseconds = DefaultDelayMilliseconds);
  // The same for a button chosen only once the screen is ready, as a player looks before they
  // tap: `choose` runs then and may answer none (nothing is pressed). The wait ends early when
  // `ready` holds because the screen has gone; `choose` must see that too.
  static void PressChosenWhenReady(std::function<Engine::Button*()> choose, std::function<bool()> ready,
                                   int delayMilliseconds = DefaultDelayMilliseconds);
  // Whether a press of the self-player would reach the button now: autoplay is on and the
  // button exists, is shown and can be pressed.
  static bool IsPressable(const Engine::Button* button);
};

}  // namespace Vantorel::View::Common
