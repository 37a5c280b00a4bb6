#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/TaskState.hpp"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() : state_(MakeState<T>()), producer_(state_) {}

  // Tasks start at once and run synchronously up to their first real suspension.
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    TaskPromiseBase* promise;
    // Completing here, after the body's locals are gone, resumes the awaiters inline; the frame
    // then ends by itself (await_ready true), so nothing destroys it from await_suspend.
    bool await_ready() noexcept {
      promise->Complete();
      return true;
    }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return FinalAwaiter{this}; }

  void unhandled_exception() noexcept { error_ = std::current_exception(); }

 protected:
  // The running frame owns state_ until it ends, and no one else can end a running frame,
  // so the state outlives the continuations resumed from here.
  void Complete() {
    if (error_) {
      state_->SetException(error_);
    } else {
      FinishValue();
    }
  }
  virtual void FinishValue() = 0;

  StatePtr<TaskState<T>> state_;
  ProducerRef<T> producer_;
  std::exception_ptr error_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
  }

 private:
  void FinishValue() override { this->state_->SetValue(std::move(*value_)); }
  std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() {}

 private:
  void FinishValue() override { state_->SetValue(); }
};

}  // namespace Detail

// A value that becomes available later on the main thread, produced by a coroutine or a
// TaskCompletionSource. Copies refer to the same operation; it may be awaited many times.
// A task whose failure nobody observes (awaited, or read through GetResult/Exception) is
// reported once in the engine log as an unhandled error when its last copy goes away.
template <class T>
class Task {
 public:
  using promise_type = Detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(Detail::StatePtr<Detail::TaskState<T>> state) : state_(std::move(state)) {
    if (state_) state_->AddHandle();
  }
  Task(const Task& other) : Task(other.state_) {}
  Task(Task&& other) noexcept : state_(std::move(other.state_)) {}
  Task& operator=(Task other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return !state_ || state_->IsDone(); }
  bool IsFaulted() const { return state_ && state_->IsFaulted(); }
  bool IsCanceled() const { return state_ && state_->IsCanceled(); }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }

  // The failure, if any; reading it counts as observing it.
  std::exception_ptr Exception() const {
    if (!state_) return nullptr;
    state_->MarkObserved();
    return state_->Error();
  }

  // The result of a completed task; rethrows its failure. Throws std::logic_error if pending.
  decltype(auto) GetResult() const {
    if constexpr (std::is_void_v<T>) {
      if (!state_) return;
      Check();
    } else {
      if (!state_) throw std::logic_error("GetResult on an empty task");
      Check();
      return static_cast<const T&>(state_->Value());
    }
  }

  // Drops this handle on purpose; a later failure is logged as unhandled.
  void Forget() { Release(); }

  // Runs the callback on completion (at once when already completed). A pending task with a
  // continuation counts as observed, as an awaited one does.
  void ContinueWith(std::function<void()> callback) const {
    if (IsCompleted()) {
      callback();
    } else {
      state_->AddContinuation(std::move(callback));
    }
  }

  // Identity of the underlying operation (copies compare equal).
  const void* Id() const { return state_.get(); }

  // Holds a handle while suspended, so an awaited task counts as referenced.
  struct Awaiter {
    Task task;
    bool await_ready() const noexcept { return !task.state_ || task.state_->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) {
      task.state_->MarkObserved();
      task.state_->AddContinuation(handle);
    }
    decltype(auto) await_resume() {
      auto* state = task.state_.get();
      if constexpr (std::is_void_v<T>) {
        if (!state) return;
        state->MarkObserved();
        if (state->Error()) std::rethrow_exception(state->Error());
      } else {
        if (!state) throw std::logic_error("awaiting an empty task");
        state->MarkObserved();
        if (state->Error()) std::rethrow_exception(state->Error());
        if constexpr (std::is_copy_constructible_v<T>) {
          return T(state->Value());
        } else {
          return T(std::move(state->Value()));
        }
      }
    }
  };
  Awaiter operator co_await() const& { return Awaiter{*this}; }
  Awaiter operator co_await() && { return Awaiter{std::move(*this)}; }

  const Detail::StatePtr<Detail::TaskState<T>>& State() const { return state_; }

 private:
  void Check() const {
    state_->MarkObserved();
    if (!state_->IsDone()) throw std::logic_error("GetResult on a task that has not completed");
    if (state_->Error()) std::rethrow_exception(state_->Error());
  }
  void Release() {
    if (auto state = std::move(state_)) state->ReleaseHandle();
  }

  Detail::StatePtr<Detail::TaskState<T>> state_;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(this->state_);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(state_); }
}  // namespace Detail

namespace Tasks {

inline Task<void> CompletedTask() {
  auto state = Detail::MakeState<void>();
  state->SetValue();
  return Task<void>(state);
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto state = Detail::MakeState<std::decay_t<T>>();
  state->SetValue(std::forward<T>(value));
  return Task<std::decay_t<T>>(state);
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
  auto state = Detail::MakeState<T>();
  Task<T> task(state);
  state->SetException(std::move(error));
  return task;
}

template <class T = void>
Task<T> FromCanceled() {
  return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

// A task that never completes (for a start-up that did not finish, say).
template <class T = void>
Task<T> Never() {
  return Task<T>(Detail::MakeState<T>());
}

}  // namespace Tasks
}  // namespace Engine
