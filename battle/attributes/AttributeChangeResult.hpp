#pragma once

#include <string>

#include "battle/attributes/AttributeType.hpp"

namespace Vantorel::Core::Attributes {

// What one change of an attribute did: its value afterwards and the difference from before.
struct AttributeChangeResult {
  Attributes::AttributeType AttributeType = Attributes::AttributeType::None;
  float CurrentValue = 0.0f;
  float ValueChange = 0.0f;

  // "Attribute: HealthCurrent | Current Value: 83.33 | Value Change: -16.67"
  std::string ToString() const;
};

}  // namespace Vantorel::Core::Attributes
