/*
 * Records who cast the ability and at whom, then spawns an ability entity and wires its hits back
 * to this ability. The cast state is written first, because the entity's Setup reads Actor and
 * OriginalTarget from the ability. Failures to spawn are logged and still return a completed task,
 * so a caller cannot tell them from a successful cast.
 */
#include "battle/abilities/EntitySpawnAbility.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/abilities/ability_entities/EntitySpawnStrategy.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/entities/IEntityService.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Entities::Entity;

EntitySpawnAbility::EntitySpawnAbility(Parts parts, AbilityEntityArgs abilityEntityArgs)
    : Ability(std::move(parts)), abilityEntityArgs_(abilityEntityArgs) {}

Engine::Task<void> EntitySpawnAbility::Execute(Engine::Ref<Entity> actor, Engine::Ref<Entity> target) {
  auto logger = Core::Effects::BattleServices::Logger();
  actor_ = actor;
  originalTarget_ = target;
  Entity* caster = actor.Get();
  // A cast without a caster counts as Neutral.
  actorTeam_ = caster ? caster->team() : Core::Units::Teams::Teams::Neutral;
  actorAttributes_ = Core::Effects::Effect::AttributesOf(caster);

  Entity* spawnOn = caster;
  switch (abilityEntityArgs_.spawn) {
    case EntitySpawnType::Target:
      spawnOn = target.Get();
      break;
    case EntitySpawnType::Caster:
      break;
    default:
      // An unknown spawn value is only logged: spawnOn already holds the caster.
      logger->LogError(BrannicGames::GameLogTags::ENTITY,
                       Engine::Format("{0} is not yet implemented! Using default: Caster", abilityEntityArgs_.spawn));
      break;
  }
  const Engine::Vector3 position = EntityPositionEntitySpawnStrategy(spawnOn).GetSpawnPosition();

  auto entityService = ServiceLocator::GameServices::GetService<Core::Entities::IEntityService>();
  if (!entityService) {
    logger->LogError(BrannicGames::GameLogTags::ABILITY, "'" + id() + "' cannot spawn its entity: no entity service is registered");
    return Engine::Tasks::CompletedTask();
  }
  Entity* spawned = entityService->SpawnAbilityEntity(position, nullptr);
  auto* entity = dynamic_cast<AbilityEntity*>(spawned);
  if (!entity) {
    logger->LogError(BrannicGames::GameLogTags::ABILITY, "'" + id() + "' spawned an entity that is no ability entity");
    // An entity of the wrong type would never be set up, so it is ended here instead of being left
    // behind.
    if (spawned) spawned->DestroyEntity();
    return Engine::Tasks::CompletedTask();
  }
  auto self = std::static_pointer_cast<EntitySpawnAbility>(shared_from_this());
  entity->Setup(self, abilityEntityArgs_, ViewMetadata());
  // The entity already owns the ability through Setup, so the handler adds no second ownership and
  // does nothing if the ability is gone.
  std::weak_ptr<EntitySpawnAbility> weak = self;
  entity->OnHitTarget.Add([weak](Entity* hit) {
    if (auto ability = weak.lock()) ability->Hit(ability->Actor(), ability->ActorAttributes(), hit);
  });
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel
