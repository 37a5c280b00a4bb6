#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::AsyncTools {

// Lets async code await a condition that becomes true later: the condition is tested on the
// main thread, at most every `doneCheckDelay` milliseconds of real time, and the awaiting code
// resumes once after the first test that finds it true (at once when it already holds).
//
// Polling starts when the awaiter is made. A cancelled token, or a condition that throws, ends
// the polling; the awaiting code then resumes with OperationCanceledException or the
// condition's exception instead of waiting for ever.
class ConditionalAwaiter {
 public:
  using IsDoneCheck = std::function<bool()>;

  // An empty awaiter, never used.
  ConditionalAwaiter();
  explicit ConditionalAwaiter(IsDoneCheck isDoneCheck, int doneCheckDelay = 100);
  ConditionalAwaiter(IsDoneCheck isDoneCheck, Engine::CancellationToken token, int doneCheckDelay = 100);

  ConditionalAwaiter& GetAwaiter() { return *this; }
  // Tests the condition now; a throwing condition throws here.
  bool IsCompleted() const;
  // Runs the continuation at once when the condition holds now, else when the polling finds it
  // true (or ends). One continuation at a time.
  void OnCompleted(std::function<void()> continuation);
  // Rethrows what ended the polling, if anything did.
  void GetResult() const;

  bool await_ready() const { return IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> handle);
  void await_resume() const { GetResult(); }

 private:
  struct State;
  static Engine::Task<void> Poll(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace BrannicGames::AsyncTools
