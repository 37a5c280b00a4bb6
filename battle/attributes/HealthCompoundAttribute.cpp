/*
 * Puts armour between a hit and current health, and lets health grow along with its maximum.
 * Healing and growth go straight to the base class.
 */
#include "battle/attributes/HealthCompoundAttribute.hpp"

#include <cmath>
#include <utility>

namespace Vantorel::Core::Attributes {

HealthCompoundAttribute::HealthCompoundAttribute(AttributeType attributeType, AttributeType referenceAttributeType,
                                                 IAttributesController& controller,
                                                 ChangeCallback valueChangePropagationCallback)
    : CompoundAttribute(attributeType, referenceAttributeType, controller, std::move(valueChangePropagationCallback)) {
  controller.OnAttributeChanged().Add(this, &HealthCompoundAttribute::OnAttributeChanged);
}

// Must name the same object and method as the constructor's Add, or the event would keep calling a
// destroyed attribute.
HealthCompoundAttribute::~HealthCompoundAttribute() {
  controller().OnAttributeChanged().Remove(this, &HealthCompoundAttribute::OnAttributeChanged);
}

void HealthCompoundAttribute::ModifyCurrentValue(float valueChange) {
  if (valueChange > 0.0f) {
    CompoundAttribute::ModifyCurrentValue(valueChange);
    return;
  }
  float damage = std::fabs(valueChange);
  // The table never reads armour below 0.01, so damage of 0 cannot make the ratio 0/0.
  float armor = controller().GetAttributeValue(AttributeType::Armor);
  CompoundAttribute::ModifyCurrentValue(-armorParams_.GetReducedDamage(damage, armor));
}

// Raising HealthMax from 100 to 120 adds 20 to current health; a falling maximum is ignored here.
// The nested report names HealthCurrent, so it does not come back in.
void HealthCompoundAttribute::OnAttributeChanged(const AttributeChangeResult& result) {
  if (result.AttributeType == referenceAttributeType() && result.ValueChange > 0.0f) {
    CompoundAttribute::ModifyCurrentValue(result.ValueChange);
  }
}

}  // namespace Vantorel::Core::Attributes
