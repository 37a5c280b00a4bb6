/*
 * Keeps a sprite's skew offset and pushes it to the renderer. Both setters store their value first
 * and then call Apply, so the material follows at once.
 */
#include "battle_view/arena/SkewSpritePropertyBlock.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void SkewSpritePropertyBlock::SetRenderer(Engine::SpriteRenderer* renderer) {
  rend_ = Engine::Ref<Engine::SpriteRenderer>(renderer);
  Apply();
}

void SkewSpritePropertyBlock::SetOffset(Engine::Vector2 offset) {
  offset_ = offset;
  Apply();
}

void SkewSpritePropertyBlock::Apply() {
  Engine::SpriteRenderer* renderer = rend_.Get();
  if (!renderer) return;
  renderer->SetFloat(OffsetXProperty, offset_.x);
  renderer->SetFloat(OffsetYProperty, offset_.y);
}

// Only stores the values; they reach the renderer when Awake calls Apply.
void SkewSpritePropertyBlock::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("rend", rend_);
  fields.Read("Offset", offset_);
}

}  // namespace Vantorel
