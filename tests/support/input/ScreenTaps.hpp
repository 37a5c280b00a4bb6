#pragma once

#include <string_view>

namespace Engine {
class GameObject;
class SceneManager;
}  // namespace Engine

namespace Vantorel::Testing {

class EngineHost;

// A player's taps for tests over whole screens: objects are found by the end of their path
// ("Panel/AgreeButton": an active object named AgreeButton whose parent is named Panel), and
// tapped as a finger would, with a press and a release at the middle of their screen rect,
// through the engine's input, so only what the screen's raycasters find there receives it.
class ScreenTaps {
 public:
  explicit ScreenTaps(EngineHost& host) : host_(host) {}

  // The first active object of the loaded scenes whose path ends so, or null.
  Engine::GameObject* Find(std::string_view pathEnd) const;
  // Whether that object exists and, when it is a button, can be pressed now.
  bool IsTappable(std::string_view pathEnd) const;

  // A press on the first frame and the release on the next, at the middle of its rect.
  void Tap(Engine::GameObject& object);
  // Steps until the object is tappable, has not moved since the frame before (a popup still
  // growing in) and no screen transition runs (when a screen flow is registered), then taps
  // it; false when that does not happen within maxFrames.
  bool TapWhenReady(std::string_view pathEnd, int maxFrames = 1200);

 private:
  EngineHost& host_;
};

}  // namespace Vantorel::Testing
