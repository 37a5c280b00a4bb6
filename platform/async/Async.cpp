/*
 * Finds the current thread's scheduler for the waits, and joins tasks without results into one
 * through a shared countdown.
 */
#include "platform/async/Async.hpp"

namespace Engine::Async {

Scheduler& RequireScheduler() {
  auto* scheduler = Scheduler::Current();
  if (!scheduler) throw std::logic_error("No frame loop is running: waits need one");
  return *scheduler;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as callers hand their vectors over with std::move
Task<void> WhenAll(std::vector<Task<void>> tasks) {
  TaskCompletionSource<void> source;
  if (tasks.empty()) {
    source.SetResult();
    return source.GetTask();
  }
  auto remaining = std::make_shared<size_t>(tasks.size());
  for (auto& task : tasks) {
    Task<void> copy = task;
    task.ContinueWith([source, remaining, copy]() mutable {
      // Reading the exception before the completed check marks late failures as observed too.
      auto error = copy.Exception();
      if (source.IsCompleted()) return;
      // A failure skips the countdown, so zero means every task succeeded.
      if (error) {
        source.SetException(error);
      } else if (--*remaining == 0) {
        source.SetResult();
      }
    });
  }
  return source.GetTask();
}

}  // namespace Engine::Async
