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
};

}  // namespace Vantorel::View::Common
