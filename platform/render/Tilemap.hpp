#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Vector.hpp"
#include "platform/math/BoundsInt.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/Vector3Int.hpp"

namespace Engine {

class Tile;

// A grid of cells in its object's space, each holding a tile or nothing. Cell (x, y, z) covers
// x..x+1 and y..y+1 cell sizes; z counts layers of cellSize.z (0 by default: every layer lies in
// the object's plane and world points map to layer 0). A TilemapRenderer on the same object
// draws it; `color` tints every tile.
//
//   {"$type": "Tilemap", "cellSize": [1, 1, 0], "color": [1, 1, 1, 1],
//    "tiles": [{"x": -2, "y": -4, "tile": "Tiles/PlayerCell"}, {"x": 0, "y": 3, "z": 0, "tile": null}]}
class Tilemap final : public Behaviour {
 public:
  using CellMap = std::map<Vector3Int, std::shared_ptr<Tile>>;

  // A null tile empties the cell.
  void SetTile(Vector3Int cell, std::shared_ptr<Tile> tile);
  Tile* GetTile(Vector3Int cell) const;
  template <class T>
  T* GetTile(Vector3Int cell) const {
    return dynamic_cast<T*>(GetTile(cell));
  }
  bool HasTile(Vector3Int cell) const { return cells_.contains(cell); }
  void ClearAllTiles() { cells_.clear(); }
  // The painted cells, layer by layer, row by row from the bottom, each row from the left.
  const CellMap& Cells() const { return cells_; }

  // The tile of every cell of the block in BoundsInt::Positions() order (bottom-left to
  // top-right, layer by layer), null for an empty cell.
  std::vector<Tile*> GetTilesBlock(const BoundsInt& bounds) const;

  Vector3 cellSize() const { return cellSize_; }
  // std::invalid_argument unless x and y are above 0 and z is 0 or above (all finite).
  void SetCellSize(Vector3 size);

  // The cell holding a world point; a point on a cell border belongs to the cell above/right.
  Vector3Int WorldToCell(Vector3 worldPoint) const;
  // The centre of a cell in the object's space and in the world.
  Vector3 GetCellCenterLocal(Vector3Int cell) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Deserialize(const FieldReader& fields) override;

 private:
  CellMap cells_;
  Vector3 cellSize_{1, 1, 0};
  Color color_ = Color::White();
};

}  // namespace Engine
