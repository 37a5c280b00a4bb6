#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/Task.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {

// A coroutine returning a Task that takes one of these as a parameter lives no longer than the
// object it names:
//
//   static Task<void> Refresh(OwnerRef<Hud> self) {
//     co_await Services::Ready();   // when the Hud is destroyed meanwhile, the body ends here
//     self->Redraw();
//   }
//
// Each co_await of such a routine is a point where it ends when the owner is destroyed: a wait
// that completes after Destroy does not resume the body, and the owner's teardown (right before
// its OnDestroy) destroys the frame of a routine still waiting, releasing its locals and its hold
// on the awaited task. A routine that destroys its own owner runs on to its next co_await and ends there.
// Ended so, the routine's task completes as if the body had returned right after that co_await:
// when what it waited on completes, normally, with a value-initialised result (null, empty,
// zero), so the code awaiting it goes on as before and at the same moment; a wait nobody can
// complete any more leaves it unfinished. Cleanup that must run when the owner goes belongs in the
// owner's OnDestroy or in a local's destructor.
// A null owner, one already destroyed when the routine starts, or one torn down by the routine's
// own code, ends the routine at its first co_await by unwinding the body with an exception of its
// own (not a std::exception): a catch (...) around a co_await in such a routine must rethrow what
// it does not know.
// Only tasks may be awaited in such a routine.
template <class T>
class OwnerRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OwnerRef(const Ref<T>& ref) : Ref<T>(ref) {}  // NOLINT: passed where the owner's Ref is at hand
};

// The same for a member coroutine whose owner is its own object: give it this as its last
// parameter, defaulted in the declaration (Task<void> Setup(OwnedByThis = {});).
struct OwnedByThis {};

namespace Detail {

template <class T>
inline constexpr bool kIsOwnerRef = false;
template <class T>
inline constexpr bool kIsOwnerRef<OwnerRef<T>> = true;

template <class A>
concept RoutineOwnerParameter =
    kIsOwnerRef<std::remove_cvref_t<A>> || std::is_same_v<std::remove_cvref_t<A>, OwnedByThis>;

// Unwinds the body of a routine whose owner is gone before it could suspend (see OwnerRef).
struct RoutineOwnerGone {};

template <class T>
inline constexpr bool kIsTask = false;
template <class T>
inline constexpr bool kIsTask<Task<T>> = true;

// What a suspended owned routine left on the task it awaits: the routine, until it is resumed
// or ended. When the task drops it unresumed (nobody can complete it any more), the routine
// cannot go on either, and its frame goes as a plain task's frame would.
struct OwnedWait;

// The part of an owned routine's promise that does not depend on the result type: its place in
// its owner's list and its one pending wait.
class OwnedRoutineLink {
 public:
  OwnedRoutineLink() = default;
  OwnedRoutineLink(const OwnedRoutineLink&) = delete;
  OwnedRoutineLink& operator=(const OwnedRoutineLink&) = delete;

  // The owner's teardown: a waiting routine ends now, a running one at its next co_await.
  void OwnerTornDown();
  // The awaited task completed.
  void Wake();
  // The awaited task can never complete.
  void Orphaned();

 protected:
  ~OwnedRoutineLink();
  void Attach(const Object* owner);
  bool OwnerAlive() const { return life_ && life_->alive; }
  // The owner is gone and no teardown is left to end the routine: it must end by itself.
  bool MustUnwind() const { return !OwnerAlive() && !linked_; }
  // Suspends on the awaited task. An owner that is destroyed but not yet torn down leaves the
  // routine parked for its teardown to end: a frame is never destroyed from its own suspension.
  void Suspend(TaskStateBase* awaited);
  // Called with the routine suspended: forgets the pending wait and leaves the owner's list.
  void Release();

  virtual void Resume() = 0;
  // Destroys the frame and completes the task as a return would.
  virtual void End() = 0;
  // What completes the task as a return would, for when the pending wait completes after the
  // frame has gone.
  virtual std::function<void()> CompletionForLater() = 0;
  // Destroys the frame and leaves the task unfinished (its waiters go the same way).
  virtual void Abandon() = 0;

 private:
  friend void EndOwnedRoutines(const ObjectLiveness& owner);

  std::shared_ptr<ObjectLiveness> life_;
  OwnedRoutineLink* prev_ = nullptr;
  OwnedRoutineLink* next_ = nullptr;
  bool linked_ = false;
  bool parked_ = false;  // suspended with its owner gone, until the teardown ends it
  OwnedWait* wait_ = nullptr;
};

// Ends the routines owned by this object; its teardown calls it.
void EndOwnedRoutines(const ObjectLiveness& owner);

template <class T, class U>
struct OwnedAwaiter;

template <class T>
class OwnedTaskPromise final : public TaskPromise<T>, public OwnedRoutineLink {
 public:
  // A member coroutine sees its object first; OwnedByThis among the rest makes it the owner.
  template <class First, class... Rest>
  explicit OwnedTaskPromise(First& first, Rest&... rest) {
    if constexpr ((std::is_same_v<std::remove_cvref_t<Rest>, OwnedByThis> || ...)) {
      static_assert(std::is_base_of_v<Object, std::remove_cvref_t<First>>,
                    "OwnedByThis belongs to member coroutines of engine objects");
      Attach(&first);
    } else {
      (AttachIfOwner(first) || ... || AttachIfOwner(rest));
    }
  }

  template <class U>
  OwnedAwaiter<T, U> await_transform(Task<U> task) {
    return OwnedAwaiter<T, U>{std::move(task), this};
  }
  // Anything else could resume the body behind the owner's back.
  template <class A>
    requires(!kIsTask<std::remove_cvref_t<A>>)
  void await_transform(A&&) = delete;

  void unhandled_exception() noexcept {
    try {
      throw;
    } catch (const RoutineOwnerGone&) {
      if constexpr (!std::is_void_v<T>) this->return_value(T{});
      return;
    } catch (...) {
    }
    TaskPromise<T>::unhandled_exception();
  }

 private:
  template <class, class>
  friend struct OwnedAwaiter;

  template <class A>
  bool AttachIfOwner(A& argument) {
    if constexpr (kIsOwnerRef<std::remove_cvref_t<A>>) {
      Attach(argument.Get() ? OwnerObject(argument.Get()) : nullptr);
      return true;
    } else {
      return false;
    }
  }
  template <class O>
  static const Object* OwnerObject(O* owner) {
    if constexpr (std::is_base_of_v<Object, O>) {
      return owner;
    } else {
      return dynamic_cast<const Object*>(owner);
    }
  }

  std::coroutine_handle<> Handle() { return std::coroutine_handle<OwnedTaskPromise>::from_promise(*this); }

  void Resume() override { Handle().resume(); }

  void End() override {
    static_assert(std::is_void_v<T> || std::is_default_constructible_v<T>,
                  "a routine that ends with its owner returns a value-initialised result");
    // The frame holds the task's state and its producer: keep both while the frame goes, so the
    // task is completed, not orphaned.
    StatePtr<TaskState<T>> state = this->state_;
    ProducerRef<T> producer(state);
    Release();
    Handle().destroy();
    if constexpr (std::is_void_v<T>) {
      state->SetValue();
    } else {
      state->SetValue(T{});
    }
  }

  std::function<void()> CompletionForLater() override {
    // The task's state and a producer's hold on it, so that it is neither orphaned nor freed
    // while the wait is pending.
    return [state = StatePtr<TaskState<T>>(this->state_), producer = ProducerRef<T>(this->state_)] {
      if constexpr (std::is_void_v<T>) {
        state->SetValue();
      } else {
        state->SetValue(T{});
      }
    };
  }

  void Abandon() override {
    Release();
    Handle().destroy();
  }
};

template <class T, class U>
struct OwnedAwaiter {
  Task<U> task;
  OwnedTaskPromise<T>* promise;

  bool await_ready() const { return promise->MustUnwind() || (promise->OwnerAlive() && task.IsCompleted()); }
  void await_suspend(std::coroutine_handle<>) { promise->Suspend(task.State().get()); }
  decltype(auto) await_resume() {
    if (promise->MustUnwind()) throw RoutineOwnerGone{};
    return typename Task<U>::Awaiter{std::move(task)}.await_resume();
  }
};

}  // namespace Detail
}  // namespace Engine

template <class T, class... Args>
  requires(Engine::Detail::RoutineOwnerParameter<Args> || ...)
struct std::coroutine_traits<Engine::Task<T>, Args...> {
  using promise_type = Engine::Detail::OwnedTaskPromise<T>;
};
