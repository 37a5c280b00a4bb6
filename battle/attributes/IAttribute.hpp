/*
 * Lets code that holds an attribute read, rebase and modify it without knowing its concrete class.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "battle/stats/IModifier.hpp"

namespace Vantorel::Core::Attributes {

// One attribute of a unit's table.
class IAttribute {
 public:
  virtual ~IAttribute() = default;

  virtual float GetModifiableValue() const = 0;
  // SimpleAttribute leaves modifiers out here: base 500 with coefficient 1.2 reads 500, against
  // 600 from GetModifiableValue.
  virtual float GetModifiableBaseValue() const = 0;
  virtual void SetModifiableBaseValue(float newValue) = 0;
  virtual void AppendModifier(std::shared_ptr<Mirefield::RolePlay::Attributes::IModifier<float>> modifier,
                              int32_t priority) = 0;
  virtual void ClearModifiers() = 0;
};

}  // namespace Vantorel::Core::Attributes
