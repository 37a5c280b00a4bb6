#pragma once

#include <vector>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/EffectApplicationType.hpp"
#include "battle/effect_configs/EffectScalingAttribute.hpp"

namespace Vantorel::Core::Effects {

// An instant change of one attribute: a base value plus scaled attributes, added or taken away.
struct AttributeEffectArgs {
  Attributes::AttributeType targetAttributeToEffect = Attributes::AttributeType::None;
  EffectApplicationType valueApplicationType = EffectApplicationType::Additive;
  float baseEffectValue = 0.0f;
  std::vector<EffectScalingAttribute> scalingAttributes;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
