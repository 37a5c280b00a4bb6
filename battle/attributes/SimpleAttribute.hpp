#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttribute.hpp"
#include "battle/stats/ActionDisposable.hpp"
#include "battle/stats/ModifiableValue.hpp"

namespace Vantorel::Core::Attributes {

// An attribute whose value is its base × its coefficient. Modifiers go on the coefficient
// (initial 1), so a Plus of 0.2 makes the attribute 1.2 times its base.
//
// Changes are reported along two paths that each keep their own "last value": setting the
// base reports against the value last reported by a base change (starting at the configured
// value), and any change of the modifier list reports against the value last reported by a
// modifier change, which starts at 0. So the first modifier change of an attribute reports its
// whole value as the change. Listeners (the health attribute's heal on a maximum rise, effect
// feedback) are tuned to exactly these numbers.
class SimpleAttribute final : public IAttribute {
 public:
  using ChangeCallback = std::function<void(const AttributeChangeResult&)>;
  static constexpr float BaseModifierValue = 1.0f;

  SimpleAttribute(AttributeType attributeType, float value, ChangeCallback valueChangePropagationCallback);
  ~SimpleAttribute() override;
  SimpleAttribute(const SimpleAttribute&) = delete;
  SimpleAttribute& operator=(const SimpleAttribute&) = delete;

  float GetModifiableValue() const override;
  float GetModifiableBaseValue() const override;
  void SetModifiableBaseValue(float newValue) override;
  void AppendModifier(std::shared_ptr<Mirefield::RolePlay::Attributes::IModifier<float>> modifier,
                      int32_t priority) override;
  void ClearModifiers() override;

 private:
  void Report(float& last);

  AttributeType attributeType_;
  std::shared_ptr<Mirefield::RolePlay::Attributes::ModifiableValue<float>> baseValue_;
  std::shared_ptr<Mirefield::RolePlay::Attributes::ModifiableValue<float>> coefficientModifier_;
  ChangeCallback valueChangePropagationCallback_;
  float lastValue_ = 0.0f;
  float modifierChangeLastValue_ = 0.0f;
  Mirefield::RolePlay::Attributes::ActionDisposable coefficientListener_;
};

}  // namespace Vantorel::Core::Attributes
