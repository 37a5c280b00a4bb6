#pragma once

#include "battle/abilities/ability_entities/AbilityEntityLifetimeStrategy.hpp"

namespace Vantorel {

// A projectile's life: it tests for hits every step and ends at the first step that hits.
class UntilHitAbilityEntityLifetimeStrategy final : public AbilityEntityLifetimeStrategy {
 public:
  UntilHitAbilityEntityLifetimeStrategy(AbilityEntity& entity, std::shared_ptr<GameStates> gameStatesService)
      : AbilityEntityLifetimeStrategy(entity, std::move(gameStatesService)) {}

  void LifetimeUpdate(float fixedDeltaTime) override;
};

}  // namespace Vantorel
