#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// What a status would do to a unit's mana recharge. Designers may name it; no effect reads it yet.
enum class StatusEffectManaBehaviourType : int32_t {
  Normal = 0,
  FreezeRecharge = 1,
};

ENGINE_ENUM_NAMES(StatusEffectManaBehaviourType, {StatusEffectManaBehaviourType::Normal, "Normal"},
                  {StatusEffectManaBehaviourType::FreezeRecharge, "FreezeRecharge"});

}  // namespace Vantorel::Core::Effects
