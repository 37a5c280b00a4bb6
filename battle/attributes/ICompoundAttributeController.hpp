#pragma once

#include <cstdint>
#include <memory>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"

namespace Vantorel::Core::Attributes {

// One current attribute of a table seen as a gauge (a unit's mana): read, fill, give, spend.
class ICompoundAttributeController {
 public:
  virtual ~ICompoundAttributeController() = default;

  virtual float CurrentValue() const = 0;
  virtual float MaxValue() const = 0;
  virtual bool IsFull() const = 0;
  virtual void ConsumeAll() = 0;
  virtual void FillAll() = 0;
  virtual void Give(float amount) = 0;
  // value in whole percent of the maximum.
  virtual void GiveAsPercentageValue(int32_t value) = 0;
  virtual void ModifyValue(float value) = 0;
  virtual void Setup(AttributeType attribute, std::shared_ptr<IAttributesController> controller) = 0;
};

}  // namespace Vantorel::Core::Attributes
