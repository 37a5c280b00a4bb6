#pragma once

#include <cstdint>
#include <memory>

#include "battle/attributes/ICompoundAttributeController.hpp"

namespace Vantorel::Core::Attributes {

// A gauge over one current attribute of a table. "Full" compares whole parts, so 99.6 of 100
// is not full and 100.4 of 100.9 is. Giving does nothing when full; consuming does nothing at
// exactly 0 (which a table never reads, so at the floor it reports a change of 0).
class CompoundModifiableValueController final : public ICompoundAttributeController {
 public:
  CompoundModifiableValueController() = default;
  CompoundModifiableValueController(AttributeType attribute, std::shared_ptr<IAttributesController> controller);

  float CurrentValue() const override;
  float MaxValue() const override;
  bool IsFull() const override;
  void ConsumeAll() override;
  void FillAll() override;
  void Give(float amount) override;
  void GiveAsPercentageValue(int32_t value) override;
  void ModifyValue(float value) override;
  void Setup(AttributeType attribute, std::shared_ptr<IAttributesController> controller) override;

  AttributeType attributeType() const { return attributeType_; }

 private:
  // Throws std::logic_error before Setup.
  IAttributesController& Controller() const;

  AttributeType attributeType_ = AttributeType::None;
  std::shared_ptr<IAttributesController> attributesController_;
};

}  // namespace Vantorel::Core::Attributes
