#pragma once

#include <optional>
#include <string>

namespace Engine {
class FrameLoop;
}

namespace Vantorel {

// Watches the start-up for the first screen a player can touch: the services are up and the
// screen flow shows a popup (a fresh install's consent popup) or, with none open, a screen (the
// hub of a later launch), with no transition under way. Asked after each frame.
class FirstInteractiveScreen {
 public:
  // The name of that popup or screen from the frame it is first shown; nothing before.
  const std::optional<std::string>& Check();
  bool Reached() const { return shown_.has_value(); }

 private:
  std::optional<std::string> shown_;
};

// Whether the next frame has start-up work waiting: a finished load or another thread's result
// queued for the main thread, or requests in the save's queue (it delivers one a frame; this waits
// for the writer to finish the one it holds, so the next frame has it). A frame with none only
// waits on a clock or the network.
bool HasWorkForNextFrame(Engine::FrameLoop& loop);

}  // namespace Vantorel
