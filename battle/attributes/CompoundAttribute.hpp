#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttribute.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/attributes/ICompoundAttribute.hpp"
#include "battle/stats/ModifiableValue.hpp"

namespace Vantorel::Core::Attributes {

// A current attribute bounded by a reference attribute of the same table (ManaCurrent by
// ManaMax). It starts full and stays between 0.01 and the reference's value. The reference's
// value alone is the clamp, while the maximum it reports also counts this attribute's own
// coefficient. Its modifier changes report nothing.
class CompoundAttribute : public IAttribute, public ICompoundAttribute {
 public:
  using ChangeCallback = std::function<void(const AttributeChangeResult&)>;
  static constexpr float BaseModifierValue = 1.0f;

  // The controller owns this attribute and outlives it.
  CompoundAttribute(AttributeType attributeType, AttributeType referenceAttributeType,
                    IAttributesController& controller, ChangeCallback valueChangePropagationCallback);
  CompoundAttribute(const CompoundAttribute&) = delete;
  CompoundAttribute& operator=(const CompoundAttribute&) = delete;

  float GetCurrentValue() const override { return currentValue_; }
  float GetMaxValue() const override;
  void ModifyCurrentValue(float valueChange) override;

  float GetModifiableValue() const override { return GetMaxValue(); }
  float GetModifiableBaseValue() const override;
  // A compound attribute has no base of its own: throws NotImplementedException.
  void SetModifiableBaseValue(float newValue) override;
  void AppendModifier(std::shared_ptr<Mirefield::RolePlay::Attributes::IModifier<float>> modifier,
                      int32_t priority) override;
  void ClearModifiers() override;

  AttributeType attributeType() const { return attributeType_; }
  AttributeType referenceAttributeType() const { return referenceAttributeType_; }

 protected:
  IAttributesController& controller() const { return controller_; }

 private:
  AttributeType attributeType_;
  AttributeType referenceAttributeType_;
  IAttributesController& controller_;
  std::shared_ptr<Mirefield::RolePlay::Attributes::ModifiableValue<float>> coefficientModifier_;
  float currentValue_ = 0.0f;
  ChangeCallback valueChangePropagationCallback_;
};

}  // namespace Vantorel::Core::Attributes
