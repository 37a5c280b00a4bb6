#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// The kinds of effect an ability can carry; each has its own block of settings in EffectArgs.
enum class EffectType : int32_t {
  AttributeEffect = 0,
  RecurringAttributeEffect = 1,
  TimedAttributeEffect = 2,
  StatusEffect = 3,
};

ENGINE_ENUM_NAMES(EffectType, {EffectType::AttributeEffect, "AttributeEffect"},
                  {EffectType::RecurringAttributeEffect, "RecurringAttributeEffect"},
                  {EffectType::TimedAttributeEffect, "TimedAttributeEffect"},
                  {EffectType::StatusEffect, "StatusEffect"});

}  // namespace Vantorel::Core::Effects
