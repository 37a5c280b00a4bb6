#pragma once

#include "platform/core/WiredEvent.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// A named moment of a battle screen: the scene binds its animations to it (the wired part) and
// other components of the screen listen to it in code.
struct PresentationEvent {
  Engine::WiredEvent<> wired;
  Engine::Event<> listeners;

  void Invoke() {
    wired.Invoke();
    listeners.Invoke();
  }
};

}  // namespace Vantorel
