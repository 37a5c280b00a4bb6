/*
 * Turns each wait description into a task from Async, handing the caller's token on. The
 * time-based pair differs only in the clock it names, Scaled or Realtime.
 */
#include "platform/core/WaitInstruction.hpp"

#include "platform/async/Async.hpp"

namespace Engine {

Task<void> WaitForSeconds::Wait(CancellationToken token) const {
  return Async::DelaySeconds(seconds_, TimeDomain::Scaled, std::move(token));
}

Task<void> WaitForSecondsRealtime::Wait(CancellationToken token) const {
  return Async::DelaySeconds(seconds_, TimeDomain::Realtime, std::move(token));
}

Task<void> WaitForEndOfFrame::Wait(CancellationToken token) const { return Async::WaitForEndOfFrame(std::move(token)); }

Task<void> WaitForFixedUpdate::Wait(CancellationToken token) const {
  return Async::WaitForFixedUpdate(std::move(token));
}

Task<void> WaitUntil::Wait(CancellationToken token) const { return Async::WaitUntil(predicate_, std::move(token)); }

Task<void> WaitWhile::Wait(CancellationToken token) const { return Async::WaitWhile(predicate_, std::move(token)); }

Task<void> CustomYieldInstruction::Wait(CancellationToken token) const {
  // Captures only the this pointer and calls the virtual keepWaiting() through it at each test, so
  // the derived class's answer and members must stay alive until the task ends.
  return Async::WaitWhile([this] { return keepWaiting(); }, std::move(token));
}

}  // namespace Engine
