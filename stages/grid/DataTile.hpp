#pragma once

#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

class CustomGridTile;

// One cell of the preparation grid: where it is, the unit standing on it and the tile painted
// on it. The unit belongs to the board-units service and the tile to the scene.
struct DataTile {
  Engine::Vector2Int tileMapping;
  Core::Units::BoardUnit* unit = nullptr;
  const CustomGridTile* customTile = nullptr;

  bool IsEmpty() const { return unit == nullptr; }
  // Only into an empty cell; whether the cell was empty.
  bool TryPutUnit(Core::Units::BoardUnit* boardUnit) {
    if (!IsEmpty()) return false;
    unit = boardUnit;
    return true;
  }
  bool TryPopUnit(Core::Units::BoardUnit*& boardUnit) {
    boardUnit = unit;
    unit = nullptr;
    return boardUnit != nullptr;
  }

  friend bool operator==(const DataTile&, const DataTile&) = default;
};

}  // namespace Vantorel
