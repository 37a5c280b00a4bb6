#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// How a movement ability moves a unit: at once, or step by step.
enum class BoardUnitMovementType : int32_t {
  Teleport = 500,
  Dash = 600,
};

ENGINE_ENUM_NAMES(BoardUnitMovementType, {BoardUnitMovementType::Teleport, "Teleport"},
                  {BoardUnitMovementType::Dash, "Dash"});

}  // namespace Vantorel
