/*
 * Polls a condition in a background task and resumes whoever waits for it. The awaiter and the
 * polling task share one State, so the polling can go on after the awaiter itself is gone.
 * Whichever way the polling ends, it goes through Resume, and GetResult then passes on a stored
 * failure.
 */
#include "app_core/async_tools/ConditionalAwaiter.hpp"

#include <stdexcept>
#include <utility>

#include "platform/async/Async.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::AsyncTools {

struct ConditionalAwaiter::State {
  IsDoneCheck isDoneCheck;
  Engine::CancellationToken token;
  int doneCheckDelay = 100;
  std::function<void()> continuation;
  // Set when the polling ended by cancellation or by a throwing condition.
  std::exception_ptr failure;
  bool finished = false;

  // The flag is set and the slot emptied before the continuation runs, so a continuation that
  // calls OnCompleted again is served at once and none is run twice.
  void Resume() {
    finished = true;
    if (auto run = std::exchange(continuation, nullptr)) run();
  }
};

ConditionalAwaiter::ConditionalAwaiter() : state_(std::make_shared<State>()) { state_->finished = true; }

ConditionalAwaiter::ConditionalAwaiter(IsDoneCheck isDoneCheck, int doneCheckDelay)
    : ConditionalAwaiter(std::move(isDoneCheck), Engine::CancellationToken::None(), doneCheckDelay) {}

ConditionalAwaiter::ConditionalAwaiter(IsDoneCheck isDoneCheck, Engine::CancellationToken token, int doneCheckDelay)
    : state_(std::make_shared<State>()) {
  state_->isDoneCheck = std::move(isDoneCheck);
  state_->token = std::move(token);
  state_->doneCheckDelay = doneCheckDelay;
  Poll(state_).Forget();
}

bool ConditionalAwaiter::IsCompleted() const {
  // A failure counts as completed, and testing it first avoids calling a condition that has
  // already thrown.
  if (state_->failure) return true;
  // Only an awaiter without a condition gets here, and calling an empty std::function would throw.
  if (!state_->isDoneCheck) return state_->finished;
  return state_->isDoneCheck();
}

void ConditionalAwaiter::OnCompleted(std::function<void()> continuation) {
  // Once the polling has ended nothing would run a stored continuation.
  if (state_->finished || IsCompleted()) {
    continuation();
    return;
  }
  state_->continuation = std::move(continuation);
}

void ConditionalAwaiter::GetResult() const {
  if (state_->failure) std::rethrow_exception(state_->failure);
}

bool ConditionalAwaiter::await_suspend(std::coroutine_handle<> handle) {
  // The polling may have ended on a true test while the condition is false again by now. Returning
  // false resumes the coroutine at once, since nothing would run a handle stored this late.
  if (state_->finished) return false;
  state_->continuation = [handle] { handle.resume(); };
  return true;
}

Engine::Task<void> ConditionalAwaiter::Poll(std::shared_ptr<State> state) {
  try {
    while (!state->isDoneCheck()) {
      state->token.ThrowIfCancellationRequested();
      // Real time, as a timer would count; the wait ends on the main thread's frame loop.
      co_await Engine::Async::Delay(state->doneCheckDelay, Engine::TimeDomain::Realtime, state->token);
    }
    // A cancelled token wins even when the last test found the condition true.
    state->token.ThrowIfCancellationRequested();
  } catch (...) {
    state->failure = std::current_exception();
  }
  state->Resume();
}

}  // namespace BrannicGames::AsyncTools
