/*
 * Holds the steps that graphics share: finding the rect transform, reading the common fields, and
 * stamping colour, clip and source on a command before it joins the draw list. The reading of a
 * UiSprite lives here too.
 */
#include "platform/ui/Graphic.hpp"

#include <utility>

#include "platform/content/FieldReader.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiFieldReaders.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return gameObject().CachedComponent<RectTransform>(); }

void Graphic::AddCommand(DrawList& list, DrawCommand command, const UiElementState& state) const {
  // Only the alpha is scaled: a colour alpha of 0.8 under a state alpha of 0.5 draws at 0.4.
  command.color = {color_.r, color_.g, color_.b, color_.a * state.alpha};
  command.clip = state.clip;
  command.source = this;
  list.Add(std::move(command));
}

void Graphic::ReadGraphicFields(const FieldReader& fields) {
  ReadColorField(fields, "color", color_);
  fields.Read("raycastTarget", raycastTarget_);
}

void UiSprite::Deserialize(const FieldReader& fields) {
  fields.Read("address", address);
  fields.Read("image", image);
  if (const nlohmann::json* value = fields.Find("uv")) {
    float parts[4] = {0, 0, 1, 1};
    static const char* const keys[] = {"x", "y", "width", "height"};
    Detail::ReadComponents(*value, fields.Scope("uv"), parts, 4, 4, keys);
    uv = Rect{parts[0], parts[1], parts[2], parts[3]};
  }
}

}  // namespace Engine
