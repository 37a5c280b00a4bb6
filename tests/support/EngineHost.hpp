#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Vantorel::Testing {

// A frame loop on a manual clock, with a scene manager attached to it and a content database.
// Each stepped frame advances the real clock by the same delta, so real-time waits progress as
// frames are stepped; tests never sleep. The scene manager goes first on destruction (its
// objects' OnDestroy may still use content), then the content, then the loop.
class EngineHost {
 public:
  static constexpr double kFrame60 = 1.0 / 60.0;

  // Content from the real content/ folder.
  EngineHost();
  // Content from a test's own folder.
  explicit EngineHost(const std::filesystem::path& contentRoot);
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  Engine::FrameLoop& Loop() { return *loop_; }
  Engine::ManualClock& Clock() { return clock_; }
  Engine::SceneManager& Scenes() { return *scenes_; }
  Engine::ContentDatabase& Content() { return *content_; }

  void StepFrame(double dt = kFrame60);
  void StepFrames(int count, double dt = kFrame60);
  // Steps until the predicate holds (checked before each frame); returns the frames stepped,
  // or -1 when it still does not hold after maxFrames.
  int StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000, double dt = kFrame60);

 private:
  Engine::ManualClock clock_;
  std::unique_ptr<Engine::FrameLoop> loop_;
  std::unique_ptr<Engine::ContentDatabase> content_;
  std::unique_ptr<Engine::SceneManager> scenes_;
};

}  // namespace Vantorel::Testing
