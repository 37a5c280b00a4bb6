#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// Whether a status would keep a unit from using its abilities. Designers may name it; no effect
// reads it yet.
enum class StatusEffectAbilityType : int32_t {
  Available = 0,
  Disabled = 1,
};

ENGINE_ENUM_NAMES(StatusEffectAbilityType, {StatusEffectAbilityType::Available, "Available"},
                  {StatusEffectAbilityType::Disabled, "Disabled"});

}  // namespace Vantorel::Core::Effects
