#pragma once

namespace Engine {
class Button;
}

namespace Vantorel::View::HUB {

// Under --autoplay the hub leads on into the stages by itself: its play button and the stage
// list's next stage are pressed once the screens have settled (no popup open, such as the
// reward and level-up popups the hub shows on return, and no transition running), so a press
// never lands under a popup. Nothing happens without autoplay.
class HubAutoPlay {
 public:
  HubAutoPlay() = delete;

  static void PressWhenScreensSettled(Engine::Button* button);
};

}  // namespace Vantorel::View::HUB
