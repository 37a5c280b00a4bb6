#pragma once

#include <cstdint>

namespace Engine {

// The frame loop's clocks for the current frame (inside a fixed step, the step's values).
struct TimeState {
  double time = 0.0;               // scaled game time since start
  double unscaledTime = 0.0;
  double fixedTime = 0.0;          // scaled time at the current or last fixed step
  double deltaTime = 0.0;          // scaled delta of this frame
  double unscaledDeltaTime = 0.0;
  double realDeltaTime = 0.0;      // real clock's advance since the last frame
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double realtimeSinceStartup = 0.0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static view of the running frame loop's time, in the engine's usual spelling. Without a
// running loop it reads as a loop that has not started.
class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedTime();
  // Inside a fixed step this is the fixed delta, as physics code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static int64_t frameCount();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
};

}  // namespace Engine
