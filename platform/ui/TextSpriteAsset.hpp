#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Engine {

// The pictures a text's "<sprite=N>" tags stand for: sprite N is the N-th of the list. A text
// names its own with "spriteAsset"; one without uses the content's default sprite asset (the
// address DefaultAddress), as every label of the game does.
//
//   {"$type": "TextSpriteAsset", "address": "Fonts/Default Sprite Asset",
//    "sprites": [{"address": "Sprites/Icons/Energy", "image": "Art/Icons/Energy.svg"}]}
class TextSpriteAsset final : public Asset {
 public:
  static constexpr std::string_view DefaultAddress = "Fonts/Default Sprite Asset";

  const std::vector<UiSprite>& sprites() const { return sprites_; }
  void SetSprites(std::vector<UiSprite> sprites) { sprites_ = std::move(sprites); }
  // Null for an index the list does not reach.
  const UiSprite* At(int index) const;

  // The default sprite asset of this thread's content database, or null when there is no
  // database or it has none (a broken one is logged once by the database).
  static std::shared_ptr<TextSpriteAsset> Default();

  // Throws ContentException for a sprite without an image: it could only ever draw nothing.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::vector<UiSprite> sprites_;
};

}  // namespace Engine
