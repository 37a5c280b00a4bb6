#pragma once

#include "battle/ability_configs/AbilityTargetMovementArgs.hpp"
#include "battle/abilities/EntityMovementAbility.hpp"

namespace Vantorel {

// Pushes a board-unit target away from the caster (distanceToTravel) or pulls it next to the
// caster, inside the grid, then strikes it.
class TargetMovementAbility final : public EntityMovementAbility {
 public:
  TargetMovementAbility(Parts parts, AbilityTargetMovementArgs args)
      : EntityMovementAbility(std::move(parts)), args_(args) {}

  Engine::Task<void> Execute(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;

  const AbilityTargetMovementArgs& abilityTargetMovementArgs() const { return args_; }

 private:
  static Engine::Task<void> Run(std::shared_ptr<TargetMovementAbility> self, Engine::Ref<Core::Entities::Entity> actor,
                                Engine::Ref<Core::Entities::Entity> target);

  AbilityTargetMovementArgs args_;
};

}  // namespace Vantorel
