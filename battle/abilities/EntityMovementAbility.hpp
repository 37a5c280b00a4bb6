#pragma once

#include <memory>

#include "battle/abilities/Ability.hpp"
#include "battle/ability_configs/BoardUnitMovementType.hpp"
#include "battle/abilities/ability_entities/MovementTarget.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
class BoardUnitMovementStrategy;
}  // namespace Vantorel::Core::Units

namespace Vantorel {

// An ability that moves a unit (the caster or the target) before it strikes; a movement that
// does not happen refunds the caster's mana instead of striking.
class EntityMovementAbility : public Ability {
 public:
  // Dash: a dash at velocityMultiplier; Teleport: a teleport with offset. Another type is logged
  // under "Entity" and refused with std::out_of_range.
  static std::shared_ptr<Core::Units::BoardUnitMovementStrategy> GetMovementStrategy(
      BoardUnitMovementType movementType, Core::Units::BoardUnit* movementActor, MovementTarget movementTarget,
      float offset, float velocityMultiplier);

 protected:
  explicit EntityMovementAbility(Parts parts) : Ability(std::move(parts)) {}
};

}  // namespace Vantorel
