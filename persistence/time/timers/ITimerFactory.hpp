#pragma once

#include <functional>
#include <memory>

#include "persistence/time/timers/ITimer.hpp"

namespace BrannicGames {

class ITimerFactory {
 public:
  virtual ~ITimerFactory() = default;
  // A countdown of that many seconds of game time, repeating without end, not yet started.
  virtual std::shared_ptr<ITimer> CreateTimer(float timeInSeconds, std::function<void()> callback) = 0;
};

}  // namespace BrannicGames
