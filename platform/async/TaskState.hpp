#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.hpp"

namespace Engine::Detail {

// Logs an exception that no code observed, once, as the engine's unhandled-error entry.
void ReportUnobservedException(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

// What a waiting party left behind: a suspended coroutine, or else a callback.
struct Continuation {
  std::coroutine_handle<> handle;
  std::function<void()> callback;
};

// The shared state of one task. Memory is shared; two counts give the meaning:
// - handles: Task objects that refer to it; when none is left and the task failed without
//   anyone looking at the failure, the failure is logged once as unhandled. A task that fails
//   before any handle exists (a completion source failed before its task is taken) may still be
//   taken and awaited, so its failure waits for the last handle, or else for the state to go;
// - producers: parties that can still complete it (the coroutine frame, a completion source,
//   a scheduler entry). When none is left before completion, the task can never complete, so
//   the coroutines waiting for it are destroyed instead of leaking.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  bool IsDone() const { return done_; }
  bool IsFaulted() const { return done_ && error_ != nullptr; }
  bool IsCanceled() const { return done_ && error_ && IsCancellation(error_); }
  const std::exception_ptr& Error() const { return error_; }

  void MarkObserved() { observed_ = true; }

  // Memory count: tasks live on the main thread only, so a plain count does (an atomic one
  // would cost more than a resume itself).
  void AddRef() { ++refs_; }
  bool ReleaseRef() { return --refs_ == 0; }

  // Most tasks have one awaiting coroutine: it is kept inline, without an allocation.
  void AddContinuation(std::coroutine_handle<> handle) {
    if (!firstHandle_ && continuations_.empty()) {
      firstHandle_ = handle;
    } else {
      continuations_.push_back(Continuation{handle, {}});
    }
  }
  void AddContinuation(std::function<void()> callback) {
    continuations_.push_back(Continuation{{}, std::move(callback)});
  }
  bool HasContinuations() const { return firstHandle_ || !continuations_.empty(); }

  void AddHandle() { ++handles_; }
  void ReleaseHandle() {
    if (--handles_ == 0 && done_ && error_ && !observed_) ReportOnce();
  }

  void AddProducer() { ++producers_; }
  void ReleaseProducer();

  void SetException(std::exception_ptr error) {
    error_ = std::move(error);
    Finish();
  }

 protected:
  void Finish();

 private:
  void ReportOnce() {
    if (reported_) return;
    reported_ = true;
    if (!IsCancellation(error_)) ReportUnobservedException(error_);
  }

  int refs_ = 0;
  bool done_ = false;
  bool observed_ = false;
  bool reported_ = false;
  int handles_ = 0;
  int producers_ = 0;
  std::exception_ptr error_;
  std::coroutine_handle<> firstHandle_;  // the first continuation when it is a coroutine
  std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class U>
  void SetValue(U&& value) {
    value_.emplace(std::forward<U>(value));
    Finish();
  }
  T& Value() { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  void SetValue() { Finish(); }
};

// Owning pointer to a task state, counted on the state itself.
template <class S>
class StatePtr {
 public:
  StatePtr() = default;
  explicit StatePtr(S* raw) : p_(raw) {
    if (p_) p_->AddRef();
  }
  StatePtr(const StatePtr& other) : StatePtr(other.p_) {}  // NOLINT(clang-analyzer-cplusplus.NewDelete): as below
  StatePtr(StatePtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  StatePtr& operator=(StatePtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~StatePtr() { reset(); }
  void reset() {
    if (S* p = std::exchange(p_, nullptr); p && p->ReleaseRef()) delete p;
  }
  S* get() const { return p_; }
  S* operator->() const { return p_; }  // NOLINT(clang-analyzer-cplusplus.NewDelete): the analyser cannot follow the count
  S& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  S* p_ = nullptr;
};

template <class T>
StatePtr<TaskState<T>> MakeState() {
  return StatePtr<TaskState<T>>(new TaskState<T>());
}

// Counted reference to a state as a producer.
template <class T>
class ProducerRef {
 public:
  ProducerRef() = default;
  explicit ProducerRef(StatePtr<TaskState<T>> state) : state_(std::move(state)) {
    if (state_) state_->AddProducer();
  }
  ProducerRef(const ProducerRef& other) : ProducerRef(other.state_) {}
  ProducerRef(ProducerRef&& other) noexcept : state_(std::move(other.state_)) {}
  ProducerRef& operator=(ProducerRef other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~ProducerRef() { Reset(); }
  void Reset() {
    if (auto state = std::move(state_)) state->ReleaseProducer();
  }
  TaskState<T>* operator->() const { return state_.get(); }
  const StatePtr<TaskState<T>>& Shared() const { return state_; }
  explicit operator bool() const { return static_cast<bool>(state_); }

 private:
  StatePtr<TaskState<T>> state_;
};

}  // namespace Engine::Detail
