#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace Engine {

class Sprite;

// Draws a sprite at its object: the sprite's rectangle moved, turned and scaled by the object's
// world transform, tinted by `color`, mirrored about the pivot by the flips. Drawn while enabled
// on an active object and holding a sprite. Material floats are the renderer's own shader
// inputs (a property block) of at most MaterialFloats::kCapacity names, carried on its draw
// command; one name more is refused with an error.
//
//   {"$type": "SpriteRenderer", "sprite": "Art/Knight", "color": [1, 1, 1, 0.5], "flipX": true,
//    "sortingLayer": "Units", "orderInLayer": 3}
class SpriteRenderer final : public WorldRenderer {
 public:
  SpriteRenderer() = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // 0 for a name never set.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  void Draw(const Camera& camera, DrawList& list) const override;

  void Deserialize(const FieldReader& fields) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  MaterialFloats floats_;
};

}  // namespace Engine
