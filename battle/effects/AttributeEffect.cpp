/*
 * Computes a single amount from the attributes of actor and target and applies it once to the
 * target's table. The base class calls NewApplication for a fresh copy and then SpecificApply on
 * that copy. SpecificApply gets the amount from ComputeValue and settles the sign last, so
 * ComputeValue itself stays unsigned by application type.
 */
#include "battle/effects/AttributeEffect.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/locator/BattleServices.hpp"

namespace Vantorel::Core::Effects {

using Attributes::IAttributesController;

AttributeEffect::AttributeEffect(AttributeEffectArgs args) : args_(std::move(args)) {}

std::shared_ptr<Effect> AttributeEffect::NewApplication() const { return std::make_shared<AttributeEffect>(args_); }

float AttributeEffect::ComputeValue(const IAttributesController& actorAttributes,
                                    const IAttributesController& targetAttributes) const {
  // The same float fold, term by term in order, as a modifiable value with one Plus modifier per
  // term would give, without building one on every hit.
  float value = args_.baseEffectValue;
  // With base 10 and one entry of 0.5 on an actor attribute of 40, the result is 10 + 20 = 30.
  for (const EffectScalingAttribute& scaling : args_.scalingAttributes) {
    // Any owner other than Actor reads the target's table.
    const IAttributesController& owner =
        scaling.attributeOwner == AbilityActorType::Actor ? actorAttributes : targetAttributes;
    value += scaling.scalingValue * owner.GetAttributeValue(scaling.attribute);
  }
  return value;
}

void AttributeEffect::SpecificApply(Entities::Entity*, const std::shared_ptr<IAttributesController>& actorAttributes,
                                    Entities::Entity* target) {
  std::shared_ptr<IAttributesController> targetAttributes = AttributesOf(target);
  // Both tables are required even when no entry scales, since ComputeValue takes them by
  // reference. Nothing has been changed when this returns.
  if (!actorAttributes || !targetAttributes) {
    BattleServices::Logger()->LogError(BrannicGames::GameLogTags::EFFECT,
                                       "[AttributeEffect] Cannot apply AttributeEffect to non-IHasAttributes implemented object");
    return;
  }
  const float value = ComputeValue(*actorAttributes, *targetAttributes);
  const bool subtract = args_.valueApplicationType == EffectApplicationType::Subtractive;
  // A value of 30 is passed as -30 when Subtractive; every other application type passes it as it
  // is.
  targetAttributes->ModifyAttribute(args_.targetAttributeToEffect, subtract ? -value : value);
}

}  // namespace Vantorel::Core::Effects
