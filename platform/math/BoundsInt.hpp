#pragma once

#include <vector>

#include "platform/math/Vector3Int.hpp"

namespace Engine {

// A box of grid cells: its lowest corner and its size in cells along each axis. The cells run
// from `position` up to, but not including, position + size; a size of 0 (or less) along any
// axis holds no cell, so a block of one layer has size.z 1.
struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  constexpr Vector3Int min() const { return position; }
  // One past the last cell along each axis.
  constexpr Vector3Int max() const { return position + size; }
  constexpr bool Contains(Vector3Int cell) const {
    return cell.x >= position.x && cell.x < position.x + size.x && cell.y >= position.y &&
           cell.y < position.y + size.y && cell.z >= position.z && cell.z < position.z + size.z;
  }
  constexpr long long CellCount() const {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return 0;
    return static_cast<long long>(size.x) * size.y * size.z;
  }

  // Every cell, x fastest, then y, then z: from the bottom-left to the top-right of each layer.
  std::vector<Vector3Int> Positions() const {
    std::vector<Vector3Int> cells;
    cells.reserve(static_cast<size_t>(CellCount()));
    for (int z = position.z; z < position.z + size.z; ++z) {
      for (int y = position.y; y < position.y + size.y; ++y) {
        for (int x = position.x; x < position.x + size.x; ++x) cells.emplace_back(x, y, z);
      }
    }
    return cells;
  }

  constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace Engine
