#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "app_core/event_bus/EventDelegate.hpp"
#include "app_core/event_bus/QVEvent.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// A publish-and-subscribe bus keyed by the exact event class: a listener of a base class is not
// called for an event of a derived class.
class IEventManager {
 public:
  // The untyped form in which listeners are stored.
  using UntypedDelegate = std::function<void(const QVEvent*)>;

  virtual ~IEventManager() = default;

  // Subscribes the listener to T; a listener already subscribed to T is not added again.
  template <class T>
  void AddEventListener(const EventDelegate<T>& listener) {
    AddListener(std::type_index(typeid(T)), listener.Key(), [listener](const QVEvent* event) {
      // Dispatch is by the event's exact class, so the event is a T here (or none).
      listener(static_cast<const T*>(event));
    });
  }

  // Unsubscribes the listener from T; nothing happens when it is not subscribed.
  template <class T>
  void RemoveEventListener(const EventDelegate<T>& listener) {
    RemoveListener(std::type_index(typeid(T)), listener.Key());
  }

  // Calls the listeners of the event's own run-time class.
  void DispatchEvent(const QVEvent& dispatchEvent) { Dispatch(&dispatchEvent, std::type_index(typeid(dispatchEvent))); }

  // Calls the listeners of T with no event.
  template <class T>
  void DispatchEvent() {
    Dispatch(nullptr, std::type_index(typeid(T)));
  }

  template <class T>
  bool HasListeners() const {
    return HasListenersOf(std::type_index(typeid(T)));
  }

  // Forgets every listener.
  virtual void Clear() = 0;

 protected:
  virtual void AddListener(std::type_index eventClass, const Engine::HandlerKey& listener, UntypedDelegate wrapper) = 0;
  virtual void RemoveListener(std::type_index eventClass, const Engine::HandlerKey& listener) = 0;
  virtual void Dispatch(const QVEvent* dispatchEvent, std::type_index eventClass) = 0;
  virtual bool HasListenersOf(std::type_index eventClass) const = 0;
};

}  // namespace Vantorel
