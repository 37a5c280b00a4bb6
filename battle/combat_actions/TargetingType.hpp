#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Whom an action aims at: the unit itself, or another board unit chosen by the targeting rules.
// 0 is not a type: a configuration must choose one.
enum class TargetingType : int32_t {
  Self = 100,
  Unit = 200,
};

ENGINE_ENUM_NAMES(TargetingType, {TargetingType::Self, "Self"}, {TargetingType::Unit, "Unit"});

}  // namespace Vantorel::Core::Units
