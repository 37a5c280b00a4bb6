#pragma once

#include "battle/cards/BoardUnitArgs.hpp"

namespace Vantorel {

// One enemy to place in a room, and whether the room is won by defeating it.
class EnemyUnitPlacement final : public BoardUnitArgs {
 public:
  EnemyUnitPlacement(BoardUnitArgs args, bool isWinConditionUnit)
      : BoardUnitArgs(std::move(args)), IsWinConditionUnit(isWinConditionUnit) {}

  bool IsWinConditionUnit = false;
};

}  // namespace Vantorel
