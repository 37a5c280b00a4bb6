#pragma once

#include "battle/attributes/AttributeType.hpp"
#include "battle/effect_configs/AbilityActorType.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::Effects {

// One term of an instant effect's value: scalingValue times an attribute of the actor or of the
// target.
struct EffectScalingAttribute {
  AbilityActorType attributeOwner = AbilityActorType::Actor;
  Attributes::AttributeType attribute = Attributes::AttributeType::None;
  float scalingValue = 0.0f;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
