#pragma once

#include <functional>

namespace QATools {

// Stands in for behaviour that is not built yet: runs a callback later, without being awaited.
// A callback that fails is logged as an unhandled error.
class MockBehaviour {
 public:
  // After the delay in scaled game time.
  static void CallDelayed(int millisecondsDelay, std::function<void()> callback);
  // CallDelayed with the delay divided by the time scale (rounded half to even); since that
  // delay is in scaled time too, the wait in real time is divided by the scale squared. At a
  // time scale of 0 there is no finite delay: the call fails at once and nothing runs.
  static void CallDelayWithTimeScale(int millisecondsDelay, std::function<void()> callback);
  static void CallAfterNewFrame(std::function<void()> callback);

  // The delay CallDelayWithTimeScale hands on at that time scale.
  static int ScaledDelay(int millisecondsDelay, float timeScale);
};

}  // namespace QATools
