#pragma once

#include <functional>
#include <utility>

#include "platform/events/Event.hpp"

namespace Vantorel {

// An action for the back key with an identity, so the one that registered it can take exactly
// it off again: an owner's member function, a free function, or a handler key of one's own.
struct BackKeyAction {
  Engine::HandlerKey identity;
  std::function<void()> run;

  template <class Owner>
  static BackKeyAction Member(Owner* owner, void (Owner::*fn)()) {
    return {Engine::HandlerKey::FromMember(owner, fn), [owner, fn] { (owner->*fn)(); }};
  }
  static BackKeyAction Function(void (*fn)()) { return {Engine::HandlerKey::FromFunction(fn), fn}; }

  friend bool operator==(const BackKeyAction& a, const BackKeyAction& b) { return a.identity == b.identity; }
};

// One registered back-key action and the cool-down after it runs.
struct BackKeyEntry {
  ::Vantorel::BackKeyAction BackKeyAction;
  float Delay = 0.0f;  // seconds of real time
};

}  // namespace Vantorel
