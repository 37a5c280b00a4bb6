#pragma once

#include "battle/abilities/ability_entities/MovementTarget.hpp"
#include "battle/units/BoardUnitMovementStrategy.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

// Moves the unit in steps of velocityMultiplier x 0.01 units, one per 10 ms of game time,
// straight at where the target stood when the dash began, and stops short of it by both
// navigation radii plus 0.01. It also stops when the target stops being a valid target or the
// unit dies. The last step is shortened to land on that distance, so a step longer than what is
// left never overshoots, and the number of steps is bounded by the way to go: a dash that
// cannot advance (velocityMultiplier of 0 or less) ends at once.
class DashToTargetBoardUnitMovementStrategy final : public Core::Units::BoardUnitMovementStrategy {
 public:
  DashToTargetBoardUnitMovementStrategy(Core::Units::BoardUnit* entity, MovementTarget target, float movementMultiplier);

  Engine::Task<void> Move() override;

  float movementMultiplier() const { return movementMultiplier_; }

 private:
  static Engine::Task<void> Dash(Engine::OwnerRef<Core::Units::BoardUnit> entity, MovementTarget target, float movementMultiplier);

  Engine::Ref<Core::Units::BoardUnit> entity_;
  MovementTarget target_;
  float movementMultiplier_;
};

}  // namespace Vantorel
