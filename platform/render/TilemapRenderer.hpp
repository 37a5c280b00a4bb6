#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SortingLayers.hpp"

namespace Engine {

// Draws the Tilemap on its object: one quad per painted cell whose tile has a sprite, centred on
// the cell, in the map's cell order. A quad's colour is the tile's colour × the map's colour ×
// the material colour (fading the whole map sets the material alpha). Drawn while enabled on an
// active object.
//
//   {"$type": "TilemapRenderer", "sortingLayer": "Board", "orderInLayer": 0, "materialColor": [1, 1, 1, 1]}
class TilemapRenderer final : public Behaviour, public IWorldDrawer {
 public:
  TilemapRenderer() = default;
  ~TilemapRenderer() override;

  Color materialColor() const { return materialColor_; }
  void SetMaterialColor(Color color) { materialColor_ = color; }

  const std::string& sortingLayerName() const { return layer_.name(); }
  void SetSortingLayerName(std::string name) { layer_.Set(std::move(name)); }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  int SortingLayerIndex() const override { return layer_.Index(); }
  int OrderInLayer() const override { return order_; }
  void Draw(const Camera& camera, DrawList& list) const override;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color materialColor_ = Color::White();
  SortingLayerName layer_;
  int order_ = 0;
};

}  // namespace Engine
