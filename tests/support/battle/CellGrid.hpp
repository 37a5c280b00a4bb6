#pragma once

#include <cmath>

#include <utility>

#include "tests/support/battle/GridWithoutPlacement.hpp"

namespace Vantorel::Testing {

// Stands in for the room's grid: columns x rows cells of size 1 from the origin, so cell (x, y)
// has its centre at (x + 0.5, y + 0.5).
class CellGrid final : public GridWithoutPlacement {
 public:
  CellGrid(int columns, int rows) : columns_(columns), rows_(rows) {}

  Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cell) const override {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
  }
  Engine::Vector2Int FromWorldPositionToCellIndex(Engine::Vector3 world) const override {
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y))};
  }
  std::vector<Engine::Vector2> GetPossiblePositionsByPriority(Core::Units::Teams::Teams, UnitRoles, bool) const override {
    return {};
  }
  std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const override {
    return {{static_cast<float>(columns_) - 0.5f, static_cast<float>(rows_) - 0.5f}, {0.5f, 0.5f}};
  }

 private:
  int columns_;
  int rows_;
};

}  // namespace Vantorel::Testing
