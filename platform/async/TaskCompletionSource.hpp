#pragma once

#include <exception>
#include <memory>
#include <stdexcept>

#include "platform/async/Task.hpp"

namespace Engine {

// The producer side of a task that code completes by hand. Copies share one task.
// Completing it resumes its awaiters synchronously; completing it twice is an error.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(Detail::MakeState<T>()), producer_(state_) {}

  Task<T> GetTask() const { return Task<T>(state_); }
  template <class U = T>
    requires(!std::is_void_v<U>)
  void SetResult(U value) {
    EnsurePending();
    auto keep = state_;
    keep->SetValue(std::move(value));
  }

  void SetResult()
    requires std::is_void_v<T>
  {
    EnsurePending();
    auto keep = state_;
    keep->SetValue();
  }

  void SetException(std::exception_ptr error) {
    EnsurePending();
    auto keep = state_;
    keep->SetException(std::move(error));
  }

  void SetCanceled() { SetException(std::make_exception_ptr(OperationCanceledException())); }

  bool TrySetCanceled() {
    if (state_->IsDone()) return false;
    SetCanceled();
    return true;
  }

  bool IsCompleted() const { return state_->IsDone(); }

 private:
  void EnsurePending() const {
    if (state_->IsDone())
      throw std::logic_error("An attempt was made to transition a task to a final state when it had already completed.");
  }

  Detail::StatePtr<Detail::TaskState<T>> state_;
  Detail::ProducerRef<T> producer_;
};

}  // namespace Engine
