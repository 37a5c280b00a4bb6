/*
 * Walks the cells of the Tilemap on the same object and adds a quad for each tile that has a
 * sprite. The plane and the tint shared by all cells are worked out once before the loop, which
 * then adds only what differs from cell to cell.
 */
#include "platform/render/TilemapRenderer.hpp"

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteQuad.hpp"
#include "platform/render/Tile.hpp"
#include "platform/render/Tilemap.hpp"

namespace Engine {

void TilemapRenderer::Draw(const Camera& camera, DrawList& list) const {
  const Tilemap* map = GetComponent<Tilemap>();
  if (!map) return;
  const Color tint = map->color() * materialColor_;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  for (const auto& [cell, tile] : map->Cells()) {
    // The tile pointer itself needs no null test, as Tilemap::SetTile does not store null tiles.
    if (!tile->sprite()) continue;
    DrawCommand command = SpriteQuad(plane, *tile->sprite(), Vector2(map->GetCellCenterLocal(cell)), false, false);
    command.color = tile->color() * tint;
    command.source = this;
    list.Add(std::move(command));
  }
}

void TilemapRenderer::Deserialize(const FieldReader& fields) {
  fields.Read("materialColor", materialColor_);
  ReadSortingFields(fields);
}

}  // namespace Engine
