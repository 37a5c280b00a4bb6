#include "platform/render/SpriteRenderer.hpp"

#include "platform/content/AssetField.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteQuad.hpp"

namespace Engine {

void SpriteRenderer::SetFloat(std::string_view name, float value) {
  auto found = floats_.find(name);
  if (found != floats_.end()) {
    found->second = value;
  } else {
    floats_.emplace(std::string(name), value);
  }
}

float SpriteRenderer::GetFloat(std::string_view name) const {
  auto found = floats_.find(name);
  return found != floats_.end() ? found->second : 0.0f;
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) const {
  if (!sprite_) return;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  DrawCommand command = SpriteQuad(plane, *sprite_, Vector2::zero(), flipX_, flipY_);
  command.color = color_;
  command.materialFloats = floats_;
  command.source = this;
  list.Add(std::move(command));
}

void SpriteRenderer::Deserialize(const FieldReader& fields) {
  ReadAssetField(fields, "sprite", sprite_);
  fields.Read("color", color_);
  fields.Read("flipX", flipX_);
  fields.Read("flipY", flipY_);
  ReadSortingFields(fields);
}

}  // namespace Engine
