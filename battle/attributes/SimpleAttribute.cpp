/*
 * Computes an attribute as base times coefficient and announces its changes. Modifiers touch only
 * the coefficient, whose listener reports them, while a new base is reported by its setter. Both
 * paths end in Report, each with its own last value.
 */
#include "battle/attributes/SimpleAttribute.hpp"

#include <utility>

#include "battle/stats/ValueExtensions.hpp"

namespace Vantorel::Core::Attributes {

using Mirefield::RolePlay::Attributes::IModifier;
using Mirefield::RolePlay::Attributes::ModifiableValue;
using Mirefield::RolePlay::Attributes::ValueExtensions;

SimpleAttribute::SimpleAttribute(AttributeType attributeType, float value,
                                 ChangeCallback valueChangePropagationCallback)
    : attributeType_(attributeType),
      baseValue_(std::make_shared<ModifiableValue<float>>(value)),
      coefficientModifier_(std::make_shared<ModifiableValue<float>>(BaseModifierValue)),
      valueChangePropagationCallback_(std::move(valueChangePropagationCallback)) {
  // The lambda captures this, so the destructor disposes the listener to keep it from firing on a
  // destroyed object.
  coefficientListener_ = ValueExtensions::OnChange(coefficientModifier_, [this](auto&) { Report(modifierChangeLastValue_); });
  lastValue_ = GetModifiableValue();
}

SimpleAttribute::~SimpleAttribute() { coefficientListener_.Dispose(); }

float SimpleAttribute::GetModifiableValue() const { return baseValue_->value() * coefficientModifier_->value(); }

float SimpleAttribute::GetModifiableBaseValue() const { return baseValue_->initial()->value(); }

void SimpleAttribute::SetModifiableBaseValue(float newValue) {
  baseValue_->initial()->SetValue(newValue);
  Report(lastValue_);
}

void SimpleAttribute::AppendModifier(std::shared_ptr<IModifier<float>> modifier, int32_t priority) {
  coefficientModifier_->modifiers().Add(priority, std::move(modifier));
}

void SimpleAttribute::ClearModifiers() { coefficientModifier_->modifiers().Clear(); }

// Measures against the caller's last value, then moves it. With base 500 and coefficient 1.2,
// setting the base to 600 reports 720 and a change of 220, since modifier reports leave lastValue_
// at 500.
void SimpleAttribute::Report(float& last) {
  float value = GetModifiableValue();
  if (valueChangePropagationCallback_) valueChangePropagationCallback_({attributeType_, value, value - last});
  last = value;
}

}  // namespace Vantorel::Core::Attributes
