#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// The named statuses designers can put on a unit; the name is the status effect's label.
enum class StatusEffectLabelEnum : int32_t {
  Unset = 0,
  Stun = 1,
  Fear = 2,
  HasturWeakening = 3,
  FangEmpower = 4,
  AbominationPoison = 5,
  TrunksStun = 6,
};

ENGINE_ENUM_NAMES(StatusEffectLabelEnum, {StatusEffectLabelEnum::Unset, "Unset"},
                  {StatusEffectLabelEnum::Stun, "Stun"}, {StatusEffectLabelEnum::Fear, "Fear"},
                  {StatusEffectLabelEnum::HasturWeakening, "HasturWeakening"},
                  {StatusEffectLabelEnum::FangEmpower, "FangEmpower"},
                  {StatusEffectLabelEnum::AbominationPoison, "AbominationPoison"},
                  {StatusEffectLabelEnum::TrunksStun, "TrunksStun"});

}  // namespace Vantorel::Core::Effects
