#pragma once

#include <string>

#include "platform/math/Color.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace Engine {

// Draws the Tilemap on its object: one quad per painted cell whose tile has a sprite, centred on
// the cell, in the map's cell order. A quad's colour is the tile's colour × the map's colour ×
// the material colour (fading the whole map sets the material alpha). Drawn while enabled on an
// active object.
//
//   {"$type": "TilemapRenderer", "sortingLayer": "Board", "orderInLayer": 0, "materialColor": [1, 1, 1, 1]}
class TilemapRenderer final : public WorldRenderer {
 public:
  TilemapRenderer() = default;

  Color materialColor() const { return materialColor_; }
  void SetMaterialColor(Color color) { materialColor_ = color; }

  void Draw(const Camera& camera, DrawList& list) const override;

  void Deserialize(const FieldReader& fields) override;

 private:
  Color materialColor_ = Color::White();
};

}  // namespace Engine
