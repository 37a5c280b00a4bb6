#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Vantorel::Testing {

// A frame loop on a manual clock. Each stepped frame advances the real clock by the same
// delta, so real-time waits progress as frames are stepped; tests never sleep.
class EngineHost {
 public:
  static constexpr double kFrame60 = 1.0 / 60.0;

  EngineHost();
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  Engine::FrameLoop& Loop() { return *loop_; }
  Engine::ManualClock& Clock() { return clock_; }

  void StepFrame(double dt = kFrame60);
  void StepFrames(int count, double dt = kFrame60);
  // Steps until the predicate holds (checked before each frame); returns the frames stepped,
  // or -1 when it still does not hold after maxFrames.
  int StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000, double dt = kFrame60);

 private:
  Engine::ManualClock clock_;
  std::unique_ptr<Engine::FrameLoop> loop_;
};

}  // namespace Vantorel::Testing
