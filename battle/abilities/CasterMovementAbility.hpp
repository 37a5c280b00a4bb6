/*
 * Declares an ability whose Execute hands the cast to a static coroutine that shares ownership of
 * the ability, so the ability stays alive until the move and the hit are over.
 */
#pragma once

#include "battle/ability_configs/AbilityCasterMovementArgs.hpp"
#include "battle/abilities/EntityMovementAbility.hpp"

namespace Vantorel {

// Dashes or teleports a board-unit caster to the target, then strikes it.
class CasterMovementAbility final : public EntityMovementAbility {
 public:
  CasterMovementAbility(Parts parts, AbilityCasterMovementArgs args)
      : EntityMovementAbility(std::move(parts)), args_(args) {}

  Engine::Task<void> Execute(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;

  const AbilityCasterMovementArgs& abilityCasterMovementArgs() const { return args_; }

 private:
  // Takes self by value so that the coroutine frame owns it across the co_await.
  static Engine::Task<void> Run(std::shared_ptr<CasterMovementAbility> self, Engine::Ref<Core::Entities::Entity> actor,
                                Engine::Ref<Core::Entities::Entity> target);

  AbilityCasterMovementArgs args_;
};

}  // namespace Vantorel
