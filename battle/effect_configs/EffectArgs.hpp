#pragma once

#include <memory>

#include "battle/effect_configs/AttributeEffectArgs.hpp"
#include "battle/effect_configs/EffectType.hpp"
#include "battle/effect_configs/RecurringAttributeEffectArgs.hpp"
#include "battle/effect_configs/StatusEffectArgs.hpp"
#include "battle/effect_configs/TimedAttributeEffectArgs.hpp"

namespace Vantorel::Core::Effects {

class Effect;

// One effect of an ability as designers describe it: its kind and one block of settings per
// kind, of which only the block of `effectType` is used.
struct EffectArgs {
  EffectType effectType = EffectType::AttributeEffect;
  AttributeEffectArgs attributeEffectArgs;
  TimedAttributeEffectArgs timedAttributeEffectArgs;
  RecurringAttributeEffectArgs recurringAttributeEffectArgs;
  StatusEffectArgs statusEffectArgs;

  // A new effect of `effectType`; std::out_of_range for any other value. Made by the factory
  // the running effects install (EffectFactory, set up with the effect types), which this
  // description cannot include; std::logic_error while none is installed.
  std::shared_ptr<Effect> GetEffect() const;

  using Factory = std::shared_ptr<Effect> (*)(const EffectArgs& args);
  static void SetFactory(Factory factory);

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel::Core::Effects
