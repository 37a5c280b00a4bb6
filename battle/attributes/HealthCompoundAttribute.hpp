#pragma once

#include "battle/attributes/ArmorParams.hpp"
#include "battle/attributes/CompoundAttribute.hpp"

namespace Vantorel::Core::Attributes {

// Current health: damage is softened by the table's armour, and every rise of the maximum
// heals by the same amount at once (a fall does not hurt; the next change clamps).
class HealthCompoundAttribute final : public CompoundAttribute {
 public:
  HealthCompoundAttribute(AttributeType attributeType, AttributeType referenceAttributeType,
                          IAttributesController& controller, ChangeCallback valueChangePropagationCallback);
  ~HealthCompoundAttribute() override;

  // A change above 0 heals; 0 or below is damage d, of which d × (1 − min(0.9, A / (2.5d + A)))
  // is taken, A being the armour.
  void ModifyCurrentValue(float valueChange) override;

  const ArmorParams& armorParams() const { return armorParams_; }

 private:
  void OnAttributeChanged(const AttributeChangeResult& result);

  ArmorParams armorParams_;
};

}  // namespace Vantorel::Core::Attributes
