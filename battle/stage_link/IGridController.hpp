#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/stage_link/UnitRoles.hpp"
#include "battle/teams/Teams.hpp"
#include "platform/core/Vector.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

// The current room's preparation grid: cell and world conversions, free cells by side and role,
// the unit standing on each cell, and the player's releases of units on cells.
class IGridController {
 public:
  using BoardUnit = Core::Units::BoardUnit;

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

  // The side has at least one free cell.
  virtual bool IsThereAvailableTeamTile(Core::Units::Teams::Teams team) const = 0;
  // Puts the unit on a free cell: it walks there at the given speed, or is placed there at once
  // without one. False, changing nothing, for a cell that is not the grid's or is taken.
  virtual bool TryToPutAtPosition(Engine::Vector2Int position, BoardUnit* unit,
                                  std::optional<float> movementSpeedOverride = std::nullopt) = 0;
  // Takes the standing unit off the cell; false (and no unit) for an empty or unknown cell.
  virtual bool TryToPopFromPosition(Engine::Vector2Int position, BoardUnit*& unit) = 0;
  virtual bool TryToGetFromPosition(Engine::Vector2Int position, BoardUnit*& unit) const = 0;
  // Sends a released unit back to the cell it stood on.
  virtual void OnBoardUnitInvalidDrop(BoardUnit* boardUnit) = 0;
  // The player released a unit over one of the player's cells (the unit, that cell).
  virtual Engine::Event<BoardUnit*, Engine::Vector2Int>& UnitMovedEvent() = 0;
  // Removes the grid (its object) at the end of the frame.
  virtual void Destroy() = 0;
};

}  // namespace Vantorel
