/*
 * Reads the designer's settings for an ability entity, checks their ranges and turns them into the
 * strategies that run the entity. Each of the three getters maps one enum setting to a strategy
 * type and passes on only the numbers that type needs. A value outside the named ones is logged as
 * an error and gets a default strategy, so the getters do not return null. Validate works on the
 * values Deserialize has filled in, and it may change them.
 */
#include "battle/abilities/ability_entities/AbilityEntityArgs.hpp"

#include <cmath>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/abilities/ability_entities/DurationAbilityEntityLifetimeStrategy.hpp"
#include "battle/abilities/ability_entities/UntilHitAbilityEntityLifetimeStrategy.hpp"
#include "battle/debug/RgbaColorField.hpp"
#include "battle/effects/detail/ConfigCheck.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Effects::BattleServices;
using Core::Entities::Entity;

namespace {

constexpr const char* kEntityTag = BrannicGames::GameLogTags::ENTITY;
// Used only when the hit-check type is unknown; the named types take their radius from
// hitCheckRadius().
constexpr float kDefaultHitCheckRadius = 0.5f;

void CheckNonNegative(const Engine::FieldReader& fields, const char* name, float& value) {
  // Zero is accepted. The isfinite test is what stops infinity, which would pass the comparison
  // alone; NaN fails both.
  if (std::isfinite(value) && value >= 0.0f) return;
  // Reported before the value is overwritten, so the message shows what the designer wrote: -2 is
  // logged as -2 and then becomes 0 in the caller's field.
  Core::Effects::Detail::ReportConfigError(BrannicGames::GameLogTags::ABILITY, fields,
                                           Engine::Format("'{0}' must be 0 or more, not {1}; using 0", name, value));
  value = 0.0f;
}

}  // namespace

std::unique_ptr<EntityLifetimeStrategy> AbilityEntityArgs::GetLifetimeStrategy(AbilityEntity& entity) const {
  // Fetched ahead of the switch because every lifetime strategy built here takes it, the fallback
  // included.
  auto states = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  switch (lifetime) {
    case AbilityLifetimeType::UntilHit:
      return std::make_unique<UntilHitAbilityEntityLifetimeStrategy>(entity, states);
    case AbilityLifetimeType::Duration:
      // Only this type is given duration and ticksPerSecond; for an until-hit entity both settings
      // have no effect here.
      return std::make_unique<DurationAbilityEntityLifetimeStrategy>(entity, states, duration, ticksPerSecond);
  }
  BattleServices::Logger()->LogError(
      kEntityTag, Engine::Format("{0} is not yet implemented! Using default: UntilHitAbilityEntityLifetimeStrategy", lifetime));
  return std::make_unique<UntilHitAbilityEntityLifetimeStrategy>(entity, states);
}

// All the strategies get the target, but speed reaches only ChaseTarget and Directional. Setting
// it on a Static or CopyTarget entity changes nothing here.
std::unique_ptr<EntityMovementStrategy> AbilityEntityArgs::GetMovementStrategy(AbilityEntity& entity, Entity* target) const {
  switch (movement) {
    case EntityMovementType::Static:
      return std::make_unique<StaticEntityMovementStrategy>(entity, target);
    case EntityMovementType::CopyTarget:
      return std::make_unique<CopyTargetEntityMovementStrategy>(entity, target);
    case EntityMovementType::ChaseTarget:
      return std::make_unique<ChaseTargetEntityMovementStrategy>(entity, target, speed);
    case EntityMovementType::Directional:
      return std::make_unique<DirectionalEntityMovementStrategy>(entity, target, speed);
  }
  BattleServices::Logger()->LogError(
      kEntityTag, Engine::Format("{0} is not yet implemented! Using default: StaticEntityMovementStrategy", movement));
  return std::make_unique<StaticEntityMovementStrategy>(entity, target);
}

std::unique_ptr<EntityHitCheckStrategy> AbilityEntityArgs::GetHitCheckStrategy(AbilityEntity& entity, Entity* actor,
                                                                               Entity* originalTarget) const {
  switch (hitCheck) {
    case EntityHitCheckType::Distance:
      return std::make_unique<DistanceEntityHitCheckStrategy>(entity, originalTarget, hitCheckRadius());
    case EntityHitCheckType::Collision:
      // The collision check alone is also told who the caster is; the distance check gets just the
      // original target.
      return std::make_unique<CollisionEntityHitCheckStrategy>(entity, actor, originalTarget, hitCheckRadius());
  }
  BattleServices::Logger()->LogError(
      kEntityTag, Engine::Format("{0} is not yet implemented! Using default: DistanceEntityHitCheckStrategy", hitCheck));
  // The fallback leaves the configured size aside and checks with a radius of 0.5.
  return std::make_unique<DistanceEntityHitCheckStrategy>(entity, originalTarget, kDefaultHitCheckRadius);
}

// The two times go through ReadSeconds. Of the plain reads, speed, hitCheckDiameter and
// ticksPerSecond have their ranges looked at later, in Validate, so they can hold any number until
// then.
void AbilityEntityArgs::Deserialize(const Engine::FieldReader& fields) {
  const char* tag = BrannicGames::GameLogTags::ABILITY;
  Core::Effects::Detail::ReadSeconds(tag, fields, "warmupDurationInSeconds", warmupDurationInSeconds);
  fields.Read("spawn", spawn);
  fields.Read("movement", movement);
  fields.Read("speed", speed);
  fields.Read("lifetime", lifetime);
  Core::Effects::Detail::ReadSeconds(tag, fields, "duration", duration);
  fields.Read("ticksPerSecond", ticksPerSecond);
  fields.Read("hitCheck", hitCheck);
  fields.Read("hitCheckDiameter", hitCheckDiameter);
  fields.Read("targetFilter", targetFilter);
  fields.Read("relativeTeam", relativeTeam);
  fields.Read("debugBaseColor", debugBaseColor);
  fields.Read("debugHitColor", debugHitColor);
  fields.Read("debugBorderThickness", debugBorderThickness);
  fields.Read("debugMillisecondsToKeepAfterDestroy", debugMillisecondsToKeepAfterDestroy);
  fields.Read("debugHitFeedbackInMilliseconds", debugHitFeedbackInMilliseconds);
}

void AbilityEntityArgs::Validate(const Engine::FieldReader& fields) {
  // The overlap query refuses a negative or non-finite radius.
  CheckNonNegative(fields, "hitCheckDiameter", hitCheckDiameter);
  // A negative speed becomes 0, so it cannot be used to make an entity run backwards.
  CheckNonNegative(fields, "speed", speed);
  // The tick rate matters only to the Duration lifetime, so other lifetimes are not reported for
  // it. The negated test catches 0, negatives, NaN and infinity alike. Unlike the two settings
  // above, the value is reported but left unchanged, so the duration strategy still receives it as
  // written.
  if (lifetime == AbilityLifetimeType::Duration && !(std::isfinite(ticksPerSecond) && ticksPerSecond > 0.0f)) {
    Core::Effects::Detail::ReportConfigError(
        BrannicGames::GameLogTags::ABILITY, fields,
        Engine::Format("'ticksPerSecond' must be above 0, not {0}; the entity will test for hits once", ticksPerSecond));
  }
}

}  // namespace Vantorel
