/*
 * Reads the renderer's fields and turns its sprite into one quad per Draw call. Draw projects the
 * object's plane through the camera, has SpriteQuad place the corners, then fills in what that
 * function leaves to its caller.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/content/AssetField.hpp"
#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteQuad.hpp"

namespace Engine {

void SpriteRenderer::SetFloat(std::string_view name, float value) {
  // A refused value is only logged and the call returns normally, so the caller gets no other sign
  // of it.
  if (!floats_.Set(InternedString(name), value)) {
    Log::Error("SpriteRenderer of '" + gameObject().name() + "' already has " + std::to_string(MaterialFloats::kCapacity) +
               " material floats; '" + std::string(name) + "' is not set");
  }
}

float SpriteRenderer::GetFloat(std::string_view name) const {
  // Find gives null for a name that was not set, which reads the same as a stored 0.
  const float* found = floats_.Find(name);
  return found ? *found : 0.0f;
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) const {
  if (!sprite_) return;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  // The zero offset puts the sprite's pivot on the object's origin.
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
