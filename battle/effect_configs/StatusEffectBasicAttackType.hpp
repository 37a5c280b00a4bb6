#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// What a status would do to a unit's basic attack. Designers may name it; no effect reads it yet.
enum class StatusEffectBasicAttackType : int32_t {
  Available = 0,
  Disabled = 1,
  MissAll = 2,
  InvertTargets = 3,
};

ENGINE_ENUM_NAMES(StatusEffectBasicAttackType, {StatusEffectBasicAttackType::Available, "Available"},
                  {StatusEffectBasicAttackType::Disabled, "Disabled"},
                  {StatusEffectBasicAttackType::MissAll, "MissAll"},
                  {StatusEffectBasicAttackType::InvertTargets, "InvertTargets"});

}  // namespace Vantorel::Core::Effects
