/*
 * Runs callbacks later through small coroutines that are started and not awaited. The time-scaled
 * variant first works out an adjusted delay and then takes the same path as CallDelayed.
 */
#include "qa_tools/debug/MockBehaviour.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"

namespace QATools {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller has returned during the delay.
Engine::Task<void> RunDelayed(int millisecondsDelay, std::function<void()> callback) {
  co_await Engine::Async::Delay(millisecondsDelay);
  callback();
}

Engine::Task<void> RunAfterNewFrame(std::function<void()> callback) {
  co_await Engine::Async::NextFrame();
  callback();
}

}  // namespace

void MockBehaviour::CallDelayed(int millisecondsDelay, std::function<void()> callback) {
  Engine::Async::Forget(RunDelayed(millisecondsDelay, std::move(callback)));
}

int MockBehaviour::ScaledDelay(int millisecondsDelay, float timeScale) {
  // Dividing by zero would give infinity or NaN, and converting either to int is undefined.
  // Otherwise 1000 ms becomes 500 at scale 2 and 2000 at scale 0.5.
  if (timeScale == 0) throw std::invalid_argument("A time scale of 0 gives no finite delay");
  const float scaled = (1.0f / timeScale) * static_cast<float>(millisecondsDelay);
  // Rounding to the nearest value, halves to the even one (the default mode).
  return static_cast<int>(std::nearbyint(scaled));
}

void MockBehaviour::CallDelayWithTimeScale(int millisecondsDelay, std::function<void()> callback) {
  int delay = 0;
  try {
    delay = ScaledDelay(millisecondsDelay, Engine::Time::timeScale());
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    return;
  }
  CallDelayed(delay, std::move(callback));
}

void MockBehaviour::CallAfterNewFrame(std::function<void()> callback) {
  Engine::Async::Forget(RunAfterNewFrame(std::move(callback)));
}

}  // namespace QATools
