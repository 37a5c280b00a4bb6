#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// What a unit is doing. Merge is defined for the views but nothing sets it.
enum class UnitStates : int32_t {
  Idle = 100,
  Walk = 200,
  Attack = 300,
  Victory = 400,
  Defeat = 500,
  Merge = 600,
  Stun = 700,
  Skill = 800,
};

ENGINE_ENUM_NAMES(UnitStates, {UnitStates::Idle, "Idle"}, {UnitStates::Walk, "Walk"}, {UnitStates::Attack, "Attack"},
                  {UnitStates::Victory, "Victory"}, {UnitStates::Defeat, "Defeat"}, {UnitStates::Merge, "Merge"},
                  {UnitStates::Stun, "Stun"}, {UnitStates::Skill, "Skill"});

}  // namespace Vantorel::Core::Units
