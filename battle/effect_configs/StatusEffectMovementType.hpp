#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// Whether a status holds its target in place (Stationary pauses the unit's AI while it lasts).
enum class StatusEffectMovementType : int32_t {
  Normal = 0,
  Stationary = 1,
};

ENGINE_ENUM_NAMES(StatusEffectMovementType, {StatusEffectMovementType::Normal, "Normal"},
                  {StatusEffectMovementType::Stationary, "Stationary"});

}  // namespace Vantorel::Core::Effects
