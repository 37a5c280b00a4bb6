#pragma once

#include "battle/attributes/AttributeType.hpp"

namespace Vantorel::Core::Attributes {

// One configured attribute of a unit.
struct AttributeValue {
  AttributeType Type = AttributeType::None;
  float Value = 0.0f;
};

}  // namespace Vantorel::Core::Attributes
