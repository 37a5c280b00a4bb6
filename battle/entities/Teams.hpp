#pragma once

#include <cstdint>

namespace Vantorel::Core::Units::Teams {

// The sides of a fight. Neutral is no side (a table or entity without an owner).
enum class Teams : int32_t {
  Neutral = 0,
  Player = 1,
  Enemies = 2,
};

}  // namespace Vantorel::Core::Units::Teams
