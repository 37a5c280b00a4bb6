#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Facing; the views use it as the sign of the figure's horizontal scale. A new unit faces 0,
// neither of the two.
enum class UnitDirection : int32_t {
  Left = -1,
  Right = 1,
};

ENGINE_ENUM_NAMES(UnitDirection, {UnitDirection::Left, "Left"}, {UnitDirection::Right, "Right"});

}  // namespace Vantorel::Core::Units
