/*
 * Stores tiles in an ordered map keyed by cell, and converts between world points and cells
 * through the object's transform and the cell size. SetTile erases the entry for a null tile, so a
 * stored entry always holds a tile. Loading goes through SetCellSize and SetTile as well and so
 * keeps the same rules.
 */
#include "platform/render/Tilemap.hpp"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/content/AssetField.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Tile.hpp"

namespace Engine {
namespace {

struct PaintedCell {
  int x = 0;
  int y = 0;
  int z = 0;
  std::shared_ptr<Tile> tile;
  void Deserialize(const FieldReader& fields) {
    // A cell has to name its column and row, while z may be left out and means layer 0.
    if (!fields.Has("x") || !fields.Has("y")) fields.Scope("x").Fail("a painted cell needs \"x\" and \"y\"");
    fields.Read("x", x);
    fields.Read("y", y);
    fields.Read("z", z);
    ReadAssetField(fields, "tile", tile);
  }
};

}  // namespace

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<Tile> tile) {
  if (tile) {
    cells_[cell] = std::move(tile);
  } else {
    cells_.erase(cell);
  }
}

Tile* Tilemap::GetTile(Vector3Int cell) const {
  auto found = cells_.find(cell);
  return found != cells_.end() ? found->second.get() : nullptr;
}

// The pointers are borrowed from the map, so replacing or clearing a tile can leave an earlier
// result dangling.
std::vector<Tile*> Tilemap::GetTilesBlock(const BoundsInt& bounds) const {
  std::vector<Tile*> tiles;
  tiles.reserve(static_cast<size_t>(bounds.CellCount()));
  for (const Vector3Int& cell : bounds.Positions()) tiles.push_back(GetTile(cell));
  return tiles;
}

void Tilemap::SetCellSize(Vector3 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z) || size.x <= 0 || size.y <= 0 ||
      size.z < 0) {
    throw std::invalid_argument("Tilemap: a cell size of (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                                ", " + std::to_string(size.z) + ") needs x and y above 0 and z not below 0");
  }
  cellSize_ = size;
}

Vector3Int Tilemap::WorldToCell(Vector3 worldPoint) const {
  Vector3 local = transform().InverseTransformPoint(worldPoint);
  // Layers are centred on multiples of the z size, hence the rounding: at size 1 a local z of 0.4
  // is layer 0 and 0.6 is layer 1. A z size of 0 must not reach the division.
  int z = cellSize_.z > 0 ? static_cast<int>(std::lround(local.z / cellSize_.z)) : 0;
  // A plain cast would round toward zero: local x -0.5 at size 1 belongs to cell -1, not 0.
  return {static_cast<int>(std::floor(local.x / cellSize_.x)), static_cast<int>(std::floor(local.y / cellSize_.y)), z};
}

Vector3 Tilemap::GetCellCenterLocal(Vector3Int cell) const {
  // Only x and y get the half cell: cell (2, -1, 1) at size (1, 1, 0) has its centre at (2.5,
  // -0.5, 0).
  return {(static_cast<float>(cell.x) + 0.5f) * cellSize_.x, (static_cast<float>(cell.y) + 0.5f) * cellSize_.y,
          static_cast<float>(cell.z) * cellSize_.z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const { return transform().TransformPoint(GetCellCenterLocal(cell)); }

void Tilemap::Deserialize(const FieldReader& fields) {
  Vector3 size = cellSize_;
  fields.Read("cellSize", size);
  SetCellSize(size);
  fields.Read("color", color_);
  std::vector<PaintedCell> painted;
  if (fields.Read("tiles", painted)) {
    cells_.clear();
    // Entries are applied in order, so the last one for a cell wins, and a null tile clears what
    // an earlier entry put there.
    for (PaintedCell& cell : painted) SetTile({cell.x, cell.y, cell.z}, std::move(cell.tile));
  }
}

}  // namespace Engine
