#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units::Teams {

// The sides of a fight. Neutral is no side (a table or entity without an owner).
enum class Teams : int32_t {
  Neutral = 0,
  Player = 1,
  Enemies = 2,
};

ENGINE_ENUM_NAMES(Teams, {Teams::Neutral, "Neutral"}, {Teams::Player, "Player"}, {Teams::Enemies, "Enemies"});

}  // namespace Vantorel::Core::Units::Teams
