#pragma once

#include <memory>
#include <vector>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/EffectApplicationType.hpp"
#include "battle/effect_configs/AttributeEffectArgs.hpp"
#include "battle/effects/Effect.hpp"

namespace Vantorel::Core::Attributes {
class IAttributesController;
}

namespace Vantorel::Core::Effects {

// An instant change of one attribute of the target: base value plus the scaled attributes, taken
// away when Subtractive and added otherwise. Damage to current health goes through the target's
// armour in its attribute table. It is neither a buff nor a debuff and raises no events.
class AttributeEffect final : public Effect {
 public:
  explicit AttributeEffect(AttributeEffectArgs args);

  std::string ToString() const override { return "AttributeEffect"; }
  bool IsBuffEffect() const override { return false; }
  std::string Label() const override { return {}; }

  // The value asked of the target's table before the sign: base + each scaling term in order.
  float ComputeValue(const Attributes::IAttributesController& actorAttributes,
                     const Attributes::IAttributesController& targetAttributes) const;

  Attributes::AttributeType targetAttribute() const { return args_.targetAttributeToEffect; }
  EffectApplicationType valueApplicationType() const { return args_.valueApplicationType; }
  float baseEffectValue() const { return args_.baseEffectValue; }
  const std::vector<EffectScalingAttribute>& scalingAttributes() const { return args_.scalingAttributes; }

 protected:
  void SpecificApply(Entities::Entity* actor,
                     const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                     Entities::Entity* target) override;
  std::shared_ptr<Effect> NewApplication() const override;

 private:
  AttributeEffectArgs args_;
};

}  // namespace Vantorel::Core::Effects
