#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SortingLayers.hpp"

namespace Engine {

class Sprite;

// Draws a sprite at its object: the sprite's rectangle moved, turned and scaled by the object's
// world transform, tinted by `color`, mirrored about the pivot by the flips. Drawn while enabled
// on an active object and holding a sprite. Material floats are the renderer's own shader
// inputs (a property block), carried on its draw command.
//
//   {"$type": "SpriteRenderer", "sprite": "Art/Knight", "color": [1, 1, 1, 0.5], "flipX": true,
//    "sortingLayer": "Units", "orderInLayer": 3}
class SpriteRenderer final : public Behaviour, public IWorldDrawer {
 public:
  SpriteRenderer() = default;
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  const std::string& sortingLayerName() const { return layer_.name(); }
  void SetSortingLayerName(std::string name) { layer_.Set(std::move(name)); }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  // 0 for a name never set.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  int SortingLayerIndex() const override { return layer_.Index(); }
  int OrderInLayer() const override { return order_; }
  void Draw(const Camera& camera, DrawList& list) const override;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SortingLayerName layer_;
  int order_ = 0;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Engine
