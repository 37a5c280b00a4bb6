#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// The values candidates can be compared by that are not attributes.
enum class CalculatedAttributeType : int32_t {
  Distance = 10000,
  MergeTier = 10100,
  HealthPercentage = 10200,
};

ENGINE_ENUM_NAMES(CalculatedAttributeType, {CalculatedAttributeType::Distance, "Distance"},
                  {CalculatedAttributeType::MergeTier, "MergeTier"},
                  {CalculatedAttributeType::HealthPercentage, "HealthPercentage"});

}  // namespace Vantorel::Core::Units
