#pragma once

#include <functional>

#include "platform/core/WiredEvent.hpp"
#include "platform/events/Event.hpp"

namespace Engine {

class FieldReader;

// An event of a UI control: the calls a designer wired in the scene (which code cannot remove)
// run first, then the listeners code added, in the order they were added.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  static_assert(sizeof...(Args) <= 1, "wired events pass at most one argument");

  Subscription AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
  template <class Owner, class R, class... P>
  void AddListener(Owner* owner, R (Owner::*fn)(P...)) {
    listeners_.Add(owner, fn);
  }
  bool RemoveListener(const Subscription& subscription) { return listeners_.Remove(subscription); }
  template <class Owner, class R, class... P>
  bool RemoveListener(Owner* owner, R (Owner::*fn)(P...)) {
    return listeners_.Remove(owner, fn);
  }
  // Removes the listeners code added; the wired calls stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  size_t ListenerCount() const { return listeners_.Count(); }

  auto& wired() { return wired_; }
  const auto& wired() const { return wired_; }

  void Invoke(Args... args) const {
    if constexpr (sizeof...(Args) == 0) {
      wired_.Invoke();
    } else {
      wired_.Invoke(args...);
    }
    listeners_.Invoke(args...);
  }

 private:
  template <class... A>
  struct WiredOf {
    using Type = WiredEvent<>;
  };
  template <class A>
  struct WiredOf<A> {
    using Type = WiredEvent<A>;
  };

  typename WiredOf<Args...>::Type wired_;
  Event<Args...> listeners_;
};

}  // namespace Engine
