#pragma once

#include <memory>

#include "battle/abilities/Ability.hpp"
#include "battle/ability_configs/AbilityEntityArgs.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel {

// Leaves a projectile or an area on the board, at the target or at the caster, and hits every
// entity it reports, later, one hit each. Its cast completes at once. Each cast overwrites
// Actor and OriginalTarget, which a new entity reads when it is set up; hits are credited to
// the Actor at hit time.
class EntitySpawnAbility final : public Ability {
 public:
  EntitySpawnAbility(Parts parts, AbilityEntityArgs abilityEntityArgs);

  Engine::Task<void> Execute(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;

  Core::Entities::Entity* Actor() const { return actor_.Get(); }
  Core::Entities::Entity* OriginalTarget() const { return originalTarget_.Get(); }
  // The latest caster's team and attribute table, which outlive the caster: what it spawned
  // still filters and scales its hits by them.
  Core::Units::Teams::Teams ActorTeam() const { return actorTeam_; }
  const std::shared_ptr<Core::Attributes::IAttributesController>& ActorAttributes() const { return actorAttributes_; }
  const AbilityEntityArgs& abilityEntityArgs() const { return abilityEntityArgs_; }

 private:
  AbilityEntityArgs abilityEntityArgs_;
  Engine::Ref<Core::Entities::Entity> actor_;
  Engine::Ref<Core::Entities::Entity> originalTarget_;
  Core::Units::Teams::Teams actorTeam_ = Core::Units::Teams::Teams::Neutral;
  std::shared_ptr<Core::Attributes::IAttributesController> actorAttributes_;
};

}  // namespace Vantorel
