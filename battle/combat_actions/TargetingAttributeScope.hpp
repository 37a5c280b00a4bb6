#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Whether candidates are compared by one of their attributes or by a calculated value.
enum class TargetingAttributeScope : int32_t {
  Attributes = 0,
  Calculated = 1,
};

ENGINE_ENUM_NAMES(TargetingAttributeScope, {TargetingAttributeScope::Attributes, "Attributes"},
                  {TargetingAttributeScope::Calculated, "Calculated"});

}  // namespace Vantorel::Core::Units
