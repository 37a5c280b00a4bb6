#pragma once

#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Engine {

class FieldReader;

// A sprite (or a plain quad without one) stretched over its rect transform and tinted by its
// colour. fillAmount below 1 shows only the left part of it, as a progress bar fills.
//
//   {"$type": "Image", "sprite": {"address": "Icons/Coin", "image": "Art/coin.svg"},
//    "color": [1, 1, 1, 1], "fillAmount": 0.5}
class Image final : public Graphic {
 public:
  Image() = default;

  const UiSprite& sprite() const { return sprite_; }
  void SetSprite(UiSprite sprite);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  void Populate(DrawList& list, const UiElementState& state) const override;
  void Deserialize(const FieldReader& fields) override;

 private:
  UiSprite sprite_;
  // sprite_.image interned when the sprite is set, for the draw command.
  InternedString imagePath_;
  float fillAmount_ = 1.0f;
};

}  // namespace Engine
