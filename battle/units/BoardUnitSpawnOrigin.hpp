#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Why a unit entered the board.
enum class BoardUnitSpawnOrigin : int32_t {
  Room = 100,
  Summon = 200,
  Merge = 300,
};

ENGINE_ENUM_NAMES(BoardUnitSpawnOrigin, {BoardUnitSpawnOrigin::Room, "Room"}, {BoardUnitSpawnOrigin::Summon, "Summon"},
                  {BoardUnitSpawnOrigin::Merge, "Merge"});

}  // namespace Vantorel::Core::Units
