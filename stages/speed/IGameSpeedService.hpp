#pragma once

#include "platform/events/Event.hpp"

namespace Vantorel {

// How fast game time runs against real time: it drives the engine's time scale, so frame steps,
// physics and game-time waits all follow it.
class IGameSpeedService {
 public:
  virtual ~IGameSpeedService() = default;

  // Raised with the speed the game runs at, or returns to after a pause.
  virtual Engine::Event<float>& OnChangeSpeed() = 0;
  // Whether the engine's time scale is exactly 0, whoever set it.
  virtual bool IsPaused() const = 0;
  // Refuses a speed that is negative or 0 (Pause is the way to stop time).
  virtual void SetSpeed(float speed) = 0;
  virtual void Pause() = 0;
  virtual void Unpause() = 0;
};

}  // namespace Vantorel
