/*
 * Gives a unit's AI run states fixed numeric values and registers a text name for each.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units::AI {

enum class AIState : int32_t {
  Inactive = 0,
  Paused = 1,
  Active = 2,
};

ENGINE_ENUM_NAMES(AIState, {AIState::Inactive, "Inactive"}, {AIState::Paused, "Paused"}, {AIState::Active, "Active"});

}  // namespace Vantorel::Core::Units::AI
