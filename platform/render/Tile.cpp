/*
 * Reads a tile's sprite and tint from its content fields, the two values TilemapRenderer draws a
 * cell with.
 */
#include "platform/render/Tile.hpp"

#include "platform/content/AssetField.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/render/Sprite.hpp"

namespace Engine {

void Tile::Deserialize(const FieldReader& fields) {
  ReadAssetField(fields, "sprite", sprite_);
  fields.Read("color", color_);
}

}  // namespace Engine
