/*
 * Turns a description into a new effect object: Make picks the class by effectType and passes it
 * that kind's settings alone, and Install hands Make to EffectArgs, which has to happen before
 * EffectArgs can build through it.
 */
#include "battle/effects/EffectFactory.hpp"

#include <stdexcept>
#include <string>

#include "battle/effects/AttributeEffect.hpp"
#include "battle/effect_configs/EffectArgs.hpp"
#include "battle/effects/RecurringAttributeEffect.hpp"
#include "battle/effects/StatusEffect.hpp"
#include "battle/effects/TimedAttributeEffect.hpp"

namespace Vantorel::Core::Effects {

std::shared_ptr<Effect> EffectFactory::Make(const EffectArgs& args) {
  switch (args.effectType) {
    case EffectType::AttributeEffect:
      return std::make_shared<AttributeEffect>(args.attributeEffectArgs);
    case EffectType::RecurringAttributeEffect:
      return std::make_shared<RecurringAttributeEffect>(args.recurringAttributeEffectArgs);
    case EffectType::TimedAttributeEffect:
      return std::make_shared<TimedAttributeEffect>(args.timedAttributeEffectArgs);
    case EffectType::StatusEffect:
      return std::make_shared<StatusEffect>(args.statusEffectArgs);
  }
  // Reached when the value matches no case, such as a number cast to the enum; the message carries
  // that number.
  throw std::out_of_range("effectType: " + std::to_string(static_cast<int>(args.effectType)) + " is not an effect type");
}

void EffectFactory::Install() { EffectArgs::SetFactory(&Make); }

}  // namespace Vantorel::Core::Effects
