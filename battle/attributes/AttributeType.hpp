#pragma once

#include <cstdint>
#include <string>

namespace Vantorel::Core::Attributes {

// The numeric attributes of a unit. A "current" attribute (HealthCurrent, ManaCurrent) is
// bounded by its maximum.
enum class AttributeType : int32_t {
  None = 0,
  HealthMax = 100,
  HealthCurrent = 110,
  Armor = 150,
  Power = 200,
  PowerSpeed = 300,
  MoveSpeed = 400,
  ManaMax = 500,
  ManaCurrent = 510,
};

// The member's name ("HealthCurrent"), or the number for a value without one.
std::string ToString(AttributeType type);

}  // namespace Vantorel::Core::Attributes
