#pragma once

#include "battle/abilities/ability_entities/MovementTarget.hpp"
#include "battle/units/BoardUnitMovementStrategy.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

// Places the unit at once at the target's position plus `offset` along the unit's way to it,
// kept inside the grid.
class TeleportToTargetBoardUnitMovementStrategy final : public Core::Units::BoardUnitMovementStrategy {
 public:
  TeleportToTargetBoardUnitMovementStrategy(Core::Units::BoardUnit* entity, MovementTarget target, float offset);

  Engine::Task<void> Move() override;

  float offset() const { return offset_; }

 private:
  Engine::Ref<Core::Units::BoardUnit> entity_;
  MovementTarget target_;
  float offset_;
};

}  // namespace Vantorel
