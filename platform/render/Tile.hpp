#pragma once

#include <memory>

#include "platform/content/Asset.hpp"
#include "platform/math/Color.hpp"

namespace Engine {

class Sprite;

// What one cell of a tile map holds: a sprite (none for an invisible cell) and its tint. Games
// derive their own tiles that carry data of the cell; they read the base fields by calling
// Tile::Deserialize first.
//
//   {"$type": "Tile", "sprite": "Art/Grass", "color": "#80FF80"}
class Tile : public Asset {
 public:
  Tile() = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Deserialize(const FieldReader& fields) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
};

}  // namespace Engine
