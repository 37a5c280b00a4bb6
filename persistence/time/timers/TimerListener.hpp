#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames {

// The component that runs the timer library's waits, and the real-world clocks' last save.
// It sits on the start-up object, which lives for the whole run.
class TimerListener : public Engine::Behaviour {
 public:
  Engine::Event<> OnShutdown;

  // Raises OnShutdown when something listens.
  void Dispose();
};

}  // namespace BrannicGames
