#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Pick the candidate with the lowest or the highest value.
enum class TargetingPreference : int32_t {
  Min = 100,
  Max = 200,
};

ENGINE_ENUM_NAMES(TargetingPreference, {TargetingPreference::Min, "Min"}, {TargetingPreference::Max, "Max"});

}  // namespace Vantorel::Core::Units
