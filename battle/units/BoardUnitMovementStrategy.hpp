#pragma once

#include "platform/async/Task.hpp"

namespace Vantorel::Core::Units {

// A movement forced on a unit by an ability (a dash, a teleport, a push): it moves the unit's
// object itself and completes when the movement is over.
class BoardUnitMovementStrategy {
 public:
  virtual ~BoardUnitMovementStrategy() = default;

  virtual Engine::Task<void> Move() = 0;
};

}  // namespace Vantorel::Core::Units
