#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Bit flags: the role of a card, and the role a grid tile is meant for.
enum class UnitRoles : int32_t {
  Neutral = 0,
  Tank = 1,
  Melee = 2,
  Ranged = 4,
};

ENGINE_FLAGS_ENUM_NAMES(UnitRoles, {UnitRoles::Neutral, "Neutral"}, {UnitRoles::Tank, "Tank"},
                        {UnitRoles::Melee, "Melee"}, {UnitRoles::Ranged, "Ranged"});

}  // namespace Vantorel
