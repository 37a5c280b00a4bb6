/*
 * Reads and changes one current attribute through a shared attribute table and stores no value of
 * its own. Each giving method asks IsFull first and then sends a relative change through
 * ModifyValue, leaving the bounds to the table.
 */
#include "battle/attributes/CompoundModifiableValueController.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Vantorel::Core::Attributes {

CompoundModifiableValueController::CompoundModifiableValueController(AttributeType attribute,
                                                                     std::shared_ptr<IAttributesController> controller) {
  Setup(attribute, std::move(controller));
}

// The check comes before both assignments, so a failed call leaves an earlier setup intact. A
// later call points the gauge at another attribute or table.
void CompoundModifiableValueController::Setup(AttributeType attribute, std::shared_ptr<IAttributesController> controller) {
  if (!controller) throw std::invalid_argument("A gauge needs an attribute table");
  attributeType_ = attribute;
  attributesController_ = std::move(controller);
}

IAttributesController& CompoundModifiableValueController::Controller() const {
  if (!attributesController_) throw std::logic_error("The gauge is used before Setup");
  return *attributesController_;
}

float CompoundModifiableValueController::CurrentValue() const { return Controller().GetAttributeValue(attributeType_); }

float CompoundModifiableValueController::MaxValue() const {
  return Controller().GetCompoundAttributeMaxValue(attributeType_);
}

bool CompoundModifiableValueController::IsFull() const {
  // Whole parts, compared as floats so that no number is out of range for a conversion.
  return std::trunc(CurrentValue()) >= std::trunc(MaxValue());
}

void CompoundModifiableValueController::ModifyValue(float value) { Controller().ModifyAttribute(attributeType_, value); }

void CompoundModifiableValueController::Give(float amount) {
  if (!IsFull()) ModifyValue(amount);
}

// The percentage is of the maximum, not of what is missing: 25 with a maximum of 200 gives 50.
void CompoundModifiableValueController::GiveAsPercentageValue(int32_t value) {
  if (!IsFull()) ModifyValue(static_cast<float>(value) * 0.01f * MaxValue());
}

// Sends only the difference, as the table adds what it gets: at 30 of 100 it asks for 70.
void CompoundModifiableValueController::FillAll() {
  if (!IsFull()) ModifyValue(MaxValue() - CurrentValue());
}

// The table stops at its floor, so consuming 30 leaves 0.01.
void CompoundModifiableValueController::ConsumeAll() {
  float current = CurrentValue();
  if (current != 0.0f) ModifyValue(-current);
}

}  // namespace Vantorel::Core::Attributes
