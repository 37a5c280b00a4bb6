#pragma once

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/EffectApplicationType.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::Effects {

// A modifier of one attribute for a while: modifierValue is a fraction of the attribute's base.
struct TimedAttributeEffectArgs {
  Attributes::AttributeType targetAttributeToEffect = Attributes::AttributeType::None;
  EffectApplicationType valueApplicationType = EffectApplicationType::Additive;
  float modifierValue = 0.0f;
  float duration = 0.0f;  // seconds

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
