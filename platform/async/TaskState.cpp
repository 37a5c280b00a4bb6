#include "platform/async/TaskState.hpp"

#include "platform/log/Log.hpp"

namespace Engine::Detail {

void ReportUnobservedException(const std::exception_ptr& error) {
  Log::Write(LogType::Exception, "Unhandled exception in task: " + Log::DescribeException(error));
}

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

TaskStateBase::~TaskStateBase() {
  // Nobody can look at the failure any more. A destructor must not throw: if even logging
  // fails, there is nowhere left to report to.
  if (!done_ || !error_ || observed_) return;
  try {
    ReportOnce();
  } catch (...) {
  }
}

void TaskStateBase::Finish() {
  done_ = true;
  // Without continuations a failure waits: a handle taken after this may still await it.
  if (!HasContinuations()) return;
  observed_ = true;
  auto first = std::exchange(firstHandle_, {});
  if (continuations_.empty()) {
    first.resume();
    return;
  }
  auto continuations = std::move(continuations_);
  continuations_.clear();
  if (first) first.resume();
  for (auto& continuation : continuations) {
    if (continuation.handle) {
      continuation.handle.resume();
    } else {
      continuation.callback();
    }
  }
}

void TaskStateBase::ReleaseProducer() {
  if (--producers_ > 0 || done_) return;
  // Nobody can complete this task any more: the parties waiting for it would wait for ever.
  // Destroying their suspended frames releases what they hold, and may in turn orphan the
  // tasks they were going to complete.
  auto first = std::exchange(firstHandle_, {});
  auto continuations = std::move(continuations_);
  continuations_.clear();
  if (first) first.destroy();
  for (auto& continuation : continuations) {
    if (continuation.handle) continuation.handle.destroy();
  }
}

}  // namespace Engine::Detail

