#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// What an ability does when its combat action lands.
enum class AbilityType : int32_t {
  Direct = 0,
  EntitySpawn = 1,
  CasterMovement = 2,
  TargetForcedMovement = 3,
};

ENGINE_ENUM_NAMES(AbilityType, {AbilityType::Direct, "Direct"}, {AbilityType::EntitySpawn, "EntitySpawn"},
                  {AbilityType::CasterMovement, "CasterMovement"},
                  {AbilityType::TargetForcedMovement, "TargetForcedMovement"});

}  // namespace Vantorel
