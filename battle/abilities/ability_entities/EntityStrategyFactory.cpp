/*
 * Turns the kinds named in an ability entity's args into strategy objects, one switch for each
 * concern. Each switch has no default label, so a value without a case drops out of it to an error
 * log and a fallback strategy; the caller therefore gets a strategy for any value. The strategies
 * keep a reference to the entity, which must outlive their use of it, and several read its
 * position when constructed, so it has to be placed before these methods are called.
 */
#include "battle/abilities/ability_entities/EntityStrategyFactory.hpp"

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/ability_configs/AbilityEntityArgs.hpp"
#include "battle/abilities/ability_entities/DurationAbilityEntityLifetimeStrategy.hpp"
#include "battle/abilities/ability_entities/UntilHitAbilityEntityLifetimeStrategy.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Effects::BattleServices;
using Core::Entities::Entity;

namespace {

constexpr const char* kEntityTag = BrannicGames::GameLogTags::ENTITY;
constexpr float kDefaultHitCheckRadius = 0.5f;

}  // namespace

std::unique_ptr<EntityLifetimeStrategy> EntityStrategyFactory::Lifetime(const AbilityEntityArgs& args,
                                                                        AbilityEntity& entity) {
  // The strategies keep only a weak pointer to this service, so an ability entity does not prolong
  // its life. A null result is accepted and merely leaves out the ending by game state.
  auto states = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  switch (args.lifetime) {
    case AbilityLifetimeType::UntilHit:
      return std::make_unique<UntilHitAbilityEntityLifetimeStrategy>(entity, states);
    case AbilityLifetimeType::Duration:
      return std::make_unique<DurationAbilityEntityLifetimeStrategy>(entity, states, args.duration, args.ticksPerSecond);
  }
  BattleServices::Logger()->LogError(
      kEntityTag,
      Engine::Format("{0} is not yet implemented! Using default: UntilHitAbilityEntityLifetimeStrategy", args.lifetime));
  // The fallback has no duration: the entity lives until it hits something, the room ends or the
  // distance guard stops it.
  return std::make_unique<UntilHitAbilityEntityLifetimeStrategy>(entity, states);
}

std::unique_ptr<EntityMovementStrategy> EntityStrategyFactory::Movement(const AbilityEntityArgs& args,
                                                                        AbilityEntity& entity, Entity* target) {
  switch (args.movement) {
    case EntityMovementType::Static:
      return std::make_unique<StaticEntityMovementStrategy>(entity, target);
    case EntityMovementType::CopyTarget:
      return std::make_unique<CopyTargetEntityMovementStrategy>(entity, target);
    case EntityMovementType::ChaseTarget:
      return std::make_unique<ChaseTargetEntityMovementStrategy>(entity, target, args.speed);
    case EntityMovementType::Directional:
      // The direction is worked out inside this constructor and not updated later, so the target
      // must be in its intended place now.
      return std::make_unique<DirectionalEntityMovementStrategy>(entity, target, args.speed);
  }
  BattleServices::Logger()->LogError(
      kEntityTag, Engine::Format("{0} is not yet implemented! Using default: StaticEntityMovementStrategy", args.movement));
  // The fallback ignores the speed in the args and leaves the entity where it was spawned.
  return std::make_unique<StaticEntityMovementStrategy>(entity, target);
}

std::unique_ptr<EntityHitCheckStrategy> EntityStrategyFactory::HitCheck(const AbilityEntityArgs& args,
                                                                        AbilityEntity& entity, Entity* actor,
                                                                        Entity* originalTarget) {
  switch (args.hitCheck) {
    case EntityHitCheckType::Distance:
      return std::make_unique<DistanceEntityHitCheckStrategy>(entity, originalTarget, args.hitCheckRadius());
    case EntityHitCheckType::Collision:
      // The actor is passed so that the check can leave the caster out; the distance check has no
      // need of it, as it considers the original target alone.
      return std::make_unique<CollisionEntityHitCheckStrategy>(entity, actor, originalTarget, args.hitCheckRadius());
  }
  BattleServices::Logger()->LogError(
      kEntityTag, Engine::Format("{0} is not yet implemented! Using default: DistanceEntityHitCheckStrategy", args.hitCheck));
  // Unlike the Distance case, the fallback does not take the radius from the args but uses the
  // fixed 0.5.
  return std::make_unique<DistanceEntityHitCheckStrategy>(entity, originalTarget, kDefaultHitCheckRadius);
}

}  // namespace Vantorel
