/*
 * Draws a sprite as one quad over the rect transform, cut from the right when partly filled. Both
 * ways of setting the sprite also refresh the interned path that Populate hands to the command.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Engine {

void Image::SetSprite(UiSprite sprite) {
  sprite_ = std::move(sprite);
  imagePath_ = InternedString(sprite_.image);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 1.0f;
}

void Image::Populate(DrawList& list, const UiElementState& state) const {
  const RectTransform* rect = rectTransform();
  if (!rect || fillAmount_ <= 0.0f) return;
  DrawCommand command;
  command.kind = DrawKind::Quad;
  command.image = imagePath_;
  command.uv = sprite_.uv;
  command.corners = rect->GetWorldCorners();
  if (fillAmount_ < 1.0f) {
    // The right edge moves in from the left, and the image is cut, not squeezed.
    auto& c = command.corners;
    // Corners 0 and 3 stay while 1 and 2 slide towards them. At 0.25 a 200 pixel wide quad shrinks
    // to 50 pixels and shows the first quarter of its uv width, so the picture keeps its scale.
    c[1] = c[0] + (c[1] - c[0]) * fillAmount_;
    c[2] = c[3] + (c[2] - c[3]) * fillAmount_;
    command.uv.width *= fillAmount_;
  }
  AddCommand(list, std::move(command), state);
}

void Image::Deserialize(const FieldReader& fields) {
  ReadGraphicFields(fields);
  fields.Read("sprite", sprite_);
  imagePath_ = InternedString(sprite_.image);
  float fill = fillAmount_;
  fields.Read("fillAmount", fill);
  SetFillAmount(fill);
}

}  // namespace Engine
