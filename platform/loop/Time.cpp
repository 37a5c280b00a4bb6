/*
 * Answers static time queries from the running loop's TimeState, fetched afresh on each call; the
 * float getters narrow the stored doubles only on return.
 */
#include "platform/loop/Time.hpp"

#include "platform/loop/FrameLoop.hpp"

namespace Engine {
namespace {
// Without a loop this falls back to one shared default TimeState, so timeScale reads 1 and
// fixedDeltaTime 0.02 while the clocks read 0. The result is const, hence the setters go to the
// loop themselves.
const TimeState& State() {
  static const TimeState idle{};
  auto* loop = FrameLoop::Current();
  return loop ? loop->GetTime() : idle;
}
}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const auto& s = State();
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::deltaTime() {
  const auto& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// A negative scale is stored as 0, so -0.5 becomes 0. Without a running loop the call is dropped,
// not remembered for a later one.
void Time::SetTimeScale(float scale) {
  if (auto* loop = FrameLoop::Current()) loop->GetTime().timeScale = scale < 0.0f ? 0.0 : scale;
}
void Time::SetFixedDeltaTime(float seconds) {
  if (auto* loop = FrameLoop::Current()) loop->GetTime().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
int64_t Time::frameCount() { return State().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }

}  // namespace Engine
