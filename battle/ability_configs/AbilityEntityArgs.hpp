#pragma once

#include <cstdint>

#include "app_core/display/RgbaColor.hpp"
#include "battle/ability_configs/AbilityLifetimeType.hpp"
#include "battle/ability_configs/AbilityTargetFilter.hpp"
#include "battle/ability_configs/EntityHitCheckType.hpp"
#include "battle/ability_configs/EntityMovementType.hpp"
#include "battle/ability_configs/EntitySpawnType.hpp"
#include "battle/teams/RelativeTeams.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// How the projectile or area of an entity-spawn ability behaves; each entity gets its own copy.
// The kinds left at 0 are "not chosen": the strategy factories (EntityStrategyFactory) report
// them and use a default.
struct AbilityEntityArgs {
  float warmupDurationInSeconds = 0.0f;
  EntitySpawnType spawn = static_cast<EntitySpawnType>(0);
  EntityMovementType movement = static_cast<EntityMovementType>(0);
  float speed = 0.0f;  // units per second, for ChaseTarget and Directional
  AbilityLifetimeType lifetime = static_cast<AbilityLifetimeType>(0);
  float duration = 0.0f;  // seconds, for Duration
  float ticksPerSecond = 1.0f;  // hit checks per second, for Duration
  EntityHitCheckType hitCheck = static_cast<EntityHitCheckType>(0);
  float hitCheckDiameter = 1.0f;
  AbilityTargetFilter targetFilter = static_cast<AbilityTargetFilter>(0);
  Core::Units::Teams::RelativeTeams relativeTeam = Core::Units::Teams::RelativeTeams::OtherTeam;
  RgbaColor debugBaseColor{1.0f, 0.0f, 1.0f, 1.0f};
  RgbaColor debugHitColor{1.0f, 0.0f, 0.0f, 1.0f};
  float debugBorderThickness = 0.05f;
  int32_t debugMillisecondsToKeepAfterDestroy = 0;
  int32_t debugHitFeedbackInMilliseconds = 100;

  // What the editor shows.
  bool speedBasedMovementSelected() const {
    return movement == EntityMovementType::ChaseTarget || movement == EntityMovementType::Directional;
  }
  float hitCheckRadius() const { return hitCheckDiameter * 0.5f; }

  void Deserialize(const Engine::FieldReader& fields);
  // Reports, under "Ability", the settings of an entity-spawn ability that cannot work as
  // written, and makes them safe: a negative or non-finite hit size or speed is 0, a Duration
  // entity with a tick rate of 0 or less tests once.
  void Validate(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
