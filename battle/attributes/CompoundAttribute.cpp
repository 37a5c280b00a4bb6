/*
 * Keeps a current value that moves only through ModifyCurrentValue, and a separate coefficient
 * that modifiers act on. The reference is read from the table at each use, so changes to it count
 * without any notice.
 */
#include "battle/attributes/CompoundAttribute.hpp"

#include <utility>

#include "battle/stats/NotImplementedException.hpp"

namespace Vantorel::Core::Attributes {

using Mirefield::RolePlay::Attributes::IModifier;
using Mirefield::RolePlay::Attributes::ModifiableValue;

// The reference must already be in the table, because the starting value is read from it here.
// Nothing is reported for that first value.
CompoundAttribute::CompoundAttribute(AttributeType attributeType, AttributeType referenceAttributeType,
                                     IAttributesController& controller, ChangeCallback valueChangePropagationCallback)
    : attributeType_(attributeType),
      referenceAttributeType_(referenceAttributeType),
      controller_(controller),
      coefficientModifier_(std::make_shared<ModifiableValue<float>>(BaseModifierValue)),
      currentValue_(controller.GetAttributeValue(referenceAttributeType)),
      valueChangePropagationCallback_(std::move(valueChangePropagationCallback)) {}

float CompoundAttribute::GetMaxValue() const {
  return controller_.GetAttributeValue(referenceAttributeType_) * coefficientModifier_->value();
}

// Reports the change that took effect, not the one asked for: 95 of 100 plus 10 reports 5. A
// lowered reference bites only at the next change: at 150 with the limit cut to 100, -10 ends at
// 100 and reports -50.
void CompoundAttribute::ModifyCurrentValue(float valueChange) {
  float previous = currentValue_;
  float sum = currentValue_ + valueChange;
  if (sum < AttributeMinValue) {
    currentValue_ = AttributeMinValue;
  } else {
    float limit = controller_.GetAttributeValue(referenceAttributeType_);
    currentValue_ = sum < limit ? sum : limit;
  }
  if (valueChangePropagationCallback_) {
    valueChangePropagationCallback_({attributeType_, currentValue_, currentValue_ - previous});
  }
}

float CompoundAttribute::GetModifiableBaseValue() const {
  return controller_.GetAttributeBaseValue(referenceAttributeType_);
}

void CompoundAttribute::SetModifiableBaseValue(float) {
  throw Mirefield::RolePlay::Attributes::NotImplementedException(
      "A compound attribute has no base value of its own; change its current value instead");
}

// The modifier works on the coefficient, which starts at 1, not on the current value.
void CompoundAttribute::AppendModifier(std::shared_ptr<IModifier<float>> modifier, int32_t priority) {
  coefficientModifier_->modifiers().Add(priority, std::move(modifier));
}

void CompoundAttribute::ClearModifiers() { coefficientModifier_->modifiers().Clear(); }

}  // namespace Vantorel::Core::Attributes
