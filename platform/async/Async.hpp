/*
 * Gives coroutines their waits and the means to combine tasks. The wait helpers hold no state:
 * each looks up the running scheduler at the call, which throws std::logic_error when there is
 * none, and passes its token on. The combinators need no scheduler; they attach a continuation to
 * each input task, and these share one completion source, completed by the first failure or the
 * deciding success. Each continuation holds a copy of its task to read the outcome from.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Scheduler.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"

namespace Engine::Detail {

// Drops the result but passes a failure on, so tasks of different types fit one list. A Task<void>
// is returned as it is.
template <class T>
Task<void> AsVoid(Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    return task;
  } else {
    TaskCompletionSource<void> source;
    Task<T> copy = task;
    task.ContinueWith([source, copy]() mutable {
      if (auto error = copy.Exception()) {
        source.SetException(error);
      } else {
        source.SetResult();
      }
    });
    return source.GetTask();
  }
}

}  // namespace Engine::Detail

// Awaitables of the frame loop. All of them need a running frame loop (its scheduler).
namespace Engine::Async {

Scheduler& RequireScheduler();

// Game-time delay in milliseconds, under the time scale.
inline Task<void> Delay(int milliseconds, CancellationToken token = {}) {
  // Dividing by 1000.0 keeps fractions: 250 ms becomes 0.25 s, where integer division would give
  // 0.
  return RequireScheduler().Delay(milliseconds / 1000.0, TimeDomain::Scaled, std::move(token));
}
inline Task<void> Delay(int milliseconds, TimeDomain domain, CancellationToken token = {}) {
  return RequireScheduler().Delay(milliseconds / 1000.0, domain, std::move(token));
}
inline Task<void> DelaySeconds(double seconds, TimeDomain domain = TimeDomain::Scaled, CancellationToken token = {}) {
  return RequireScheduler().Delay(seconds, domain, std::move(token));
}
inline Task<void> DelaySeconds(double seconds, CancellationToken token) {
  return RequireScheduler().Delay(seconds, TimeDomain::Scaled, std::move(token));
}
inline Task<void> NextFrame(CancellationToken token = {}) { return RequireScheduler().NextFrame(std::move(token)); }
inline Task<void> Yield(CancellationToken token = {}) { return NextFrame(std::move(token)); }
inline Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
  return RequireScheduler().WaitUntil(std::move(predicate), std::move(token));
}
inline Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
  // Completes at once when the predicate is already false, as the scheduler tests the negated one
  // before it queues a wait.
  return RequireScheduler().WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}
inline Task<void> WaitForFixedUpdate(CancellationToken token = {}) {
  return RequireScheduler().WaitForFixedUpdate(std::move(token));
}
inline Task<void> WaitForEndOfFrame(CancellationToken token = {}) {
  return RequireScheduler().WaitForEndOfFrame(std::move(token));
}

// Completes when every task has completed, or at once with the first failure. The failures
// of the other tasks are taken as observed.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Ts>
Task<void> WhenAll(Task<Ts>... tasks) {
  std::vector<Task<void>> all;
  (all.push_back(Detail::AsVoid(std::move(tasks))), ...);
  // For a vector of Task<void> the non-template overload is chosen over the template.
  return WhenAll(std::move(all));
}

// Completes with the index of the first task to complete; fails when that task failed.
template <class T>
Task<int> WhenAny(std::vector<Task<T>> tasks);

// Starts a task and drops it: a failure is written to the engine log as unhandled.
template <class T>
void Forget(Task<T> task) {
  task.Forget();
}

}  // namespace Engine::Async


namespace Engine::Async {

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  TaskCompletionSource<std::vector<T>> source;
  if (tasks.empty()) {
    source.SetResult({});
    return source.GetTask();
  }
  struct Shared {
    std::vector<Task<T>> tasks;
    size_t remaining;
  };
  // The tasks are copied here so the last continuation can still read every result after this call
  // has returned.
  auto shared = std::make_shared<Shared>(Shared{tasks, tasks.size()});
  for (auto& task : tasks) {
    Task<T> copy = task;
    task.ContinueWith([source, shared, copy]() mutable {
      if (source.IsCompleted()) {
        // Read only to mark a failure as observed; the joint task has already failed.
        copy.Exception();
        return;
      }
      if (auto error = copy.Exception()) {
        source.SetException(error);
        return;
      }
      // Failures return above, so zero means all succeeded. Results follow input order, not
      // finishing order: if three tasks finish as 2, 0, 1, the count goes 2, 1, 0 and the list
      // still holds the results of 0, 1, 2.
      if (--shared->remaining == 0) {
        std::vector<T> results;
        results.reserve(shared->tasks.size());
        for (auto& t : shared->tasks) results.push_back(t.GetResult());
        source.SetResult(std::move(results));
      }
    });
  }
  return source.GetTask();
}

template <class T>
Task<int> WhenAny(std::vector<Task<T>> tasks) {
  // Thrown to the caller directly, as no index could ever complete the task.
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  TaskCompletionSource<int> source;
  for (size_t i = 0; i < tasks.size(); ++i) {
    Task<T> copy = tasks[i];
    tasks[i].ContinueWith([source, copy, i]() mutable {
      // Read first, so a failure after the winner counts as observed.
      auto error = copy.Exception();
      if (source.IsCompleted()) return;
      if (error) {
        source.SetException(error);
      } else {
        source.SetResult(static_cast<int>(i));
      }
    });
  }
  return source.GetTask();
}

}  // namespace Engine::Async
