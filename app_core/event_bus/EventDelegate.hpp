#pragma once

#include <functional>
#include <utility>

#include "platform/events/Event.hpp"

namespace Vantorel {

// A listener of events of class T. It receives the event, or null when the event was
// dispatched by its class alone. Two delegates are the same listener when their keys are equal
// (the same owner and member function, or the same free function), so subscribing twice and
// removing work as they do for the engine's delegates.
template <class T>
class EventDelegate {
 public:
  using Handler = std::function<void(const T*)>;

  EventDelegate(void (*function)(const T*))  // NOLINT(google-explicit-constructor)
      : key_(Engine::HandlerKey::FromFunction(function)), handler_(function) {}

  template <class Owner>
  EventDelegate(Owner* owner, void (Owner::*method)(const T*))
      : key_(Engine::HandlerKey::FromMember(owner, method)),
        handler_([owner, method](const T* event) { (owner->*method)(event); }) {}

  // A listener with an identity of the caller's choosing (a lambda kept by an owner, say).
  EventDelegate(Engine::HandlerKey key, Handler handler) : key_(key), handler_(std::move(handler)) {}

  const Engine::HandlerKey& Key() const { return key_; }
  void operator()(const T* event) const { handler_(event); }

 private:
  Engine::HandlerKey key_;
  Handler handler_;
};

}  // namespace Vantorel
