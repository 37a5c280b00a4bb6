#pragma once

#include <utility>
#include <vector>

#include "battle/entities/Teams.hpp"
#include "battle/stage_link/UnitRoles.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel {

// The current room's preparation grid, as far as the battle uses it. The grid work completes
// the interface.
class IGridController {
 public:
  virtual ~IGridController() = default;

  // The world centre of cell (x, y), at z 0.
  virtual Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cellIndex) const = 0;
  // The world centres of the grid's corner cells: the maximum corner first, the minimum second.
  virtual std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const = 0;
  // The cell (x, y) that contains a world position.
  virtual Engine::Vector2Int FromWorldPositionToCellIndex(Engine::Vector3 worldPosition) const = 0;
  // The world centres of the side's cells for the role, else its role-free cells, else all its
  // cells (only the empty ones with onlyEmptyPositions); empty when the side has no cells.
  virtual std::vector<Engine::Vector2> GetPossiblePositionsByPriority(Core::Units::Teams::Teams team, UnitRoles role,
                                                                     bool onlyEmptyPositions) const = 0;
};

}  // namespace Vantorel
