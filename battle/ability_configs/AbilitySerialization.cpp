// Reading ability configurations from content.
#include <cmath>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/ability_configs/AbilityCasterMovementArgs.hpp"
#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/ability_configs/AbilityTargetMovementArgs.hpp"
#include "battle/effect_configs/detail/ConfigCheck.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

namespace {

constexpr const char* kTag = BrannicGames::GameLogTags::ABILITY;

// A dash advances velocityMultiplier x 0.01 units per step: without a positive, finite speed
// it could never arrive.
void CheckDash(const Engine::FieldReader& fields, BoardUnitMovementType movement, float velocityMultiplier) {
  // A teleport has no steps, so its multiplier is not judged.
  if (movement != BoardUnitMovementType::Dash) return;
  // At 1.0 a dash covers 0.01 units a step, so 3 units take 300 steps; at 0 the distance left
  // never shrinks. The multiplier came in by value, so a bad one is reported but stays as read.
  if (std::isfinite(velocityMultiplier) && velocityMultiplier > 0.0f) return;
  Core::Effects::Detail::ReportConfigError(
      kTag, fields,
      Engine::Format("a dash needs a 'velocityMultiplier' above 0, not {0}; the unit will not move", velocityMultiplier));
}

// A value outside the two enumerators, 0 for instance, is reported as a number because it has no
// name to print. The setting itself is not changed.
void CheckMovementType(const Engine::FieldReader& fields, BoardUnitMovementType movement) {
  if (movement == BoardUnitMovementType::Dash || movement == BoardUnitMovementType::Teleport) return;
  Core::Effects::Detail::ReportConfigError(
      kTag, fields, Engine::Format("'movement' {0} is not a board-unit movement (Teleport or Dash)", static_cast<int>(movement)));
}

}  // namespace

// Nothing is checked here: only AbilityConfig::Deserialize knows whether the ability's type uses
// these settings.
void AbilityCasterMovementArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("movement", movement);
  fields.Read("velocityMultiplier", velocityMultiplier);
  fields.Read("targetOffset", targetOffset);
}

void AbilityTargetMovementArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("movement", movement);
  fields.Read("velocityMultiplier", velocityMultiplier);
  fields.Read("isPush", isPush);
  fields.Read("distanceToTravel", distanceToTravel);
  fields.Read("localPositionOffset", localPositionOffset);
}

// Every field is read before the switch, which needs both `type` and the nested settings in place.
void AbilityConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("id", id);
  fields.Read("type", type);
  fields.Read("abilityEntityArgs", abilityEntityArgs);
  fields.Read("abilityCasterMovementArgs", abilityCasterMovementArgs);
  fields.Read("abilityTargetMovementArgs", abilityTargetMovementArgs);
  fields.Read("effectArgs", effectArgs);
  fields.Read("chainAbilityConfig", chainAbilityConfig);
  fields.Read("viewMetadata", viewMetadata);
  // Only the settings of the chosen type are checked: the others are never used.
  switch (type) {
    case AbilityType::CasterMovement:
      // One bad movement gives one report at most: CheckDash returns at once for anything but
      // Dash, and Dash passes CheckMovementType.
      CheckMovementType(fields, abilityCasterMovementArgs.movement);
      CheckDash(fields, abilityCasterMovementArgs.movement, abilityCasterMovementArgs.velocityMultiplier);
      break;
    case AbilityType::TargetForcedMovement:
      CheckMovementType(fields, abilityTargetMovementArgs.movement);
      CheckDash(fields, abilityTargetMovementArgs.movement, abilityTargetMovementArgs.velocityMultiplier);
      break;
    // Unlike the movement checks, this one may change the settings: a bad speed or hit size
    // becomes 0.
    case AbilityType::EntitySpawn:
      abilityEntityArgs.Validate(fields);
      break;
    // Direct abilities use none of the settings checked above.
    default:
      break;
  }
}

}  // namespace Vantorel
