#pragma once

#include <utility>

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
};

}  // namespace Vantorel
