#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace Vantorel {

// Slants a sprite's shadow: writes Offset.x to the renderer's material float "_OffsetX" and
// Offset.y to "_OffsetY", which the sprite drawer turns into a skew of the quad (see
// Engine::SkewedCorners). Applied when the scene sets the values (once loaded) and whenever
// code changes them; without a renderer nothing happens.
//   {"$type": "SkewSpritePropertyBlock", "rend": {"$id": 4}, "Offset": [0.6, -0.5]}
class SkewSpritePropertyBlock : public Engine::Behaviour {
 public:
  static constexpr const char* OffsetXProperty = "_OffsetX";
  static constexpr const char* OffsetYProperty = "_OffsetY";

  Engine::SpriteRenderer* rend() const { return rend_.Get(); }
  Engine::Vector2 Offset() const { return offset_; }
  void SetRenderer(Engine::SpriteRenderer* renderer);
  void SetOffset(Engine::Vector2 offset);

  // Writes the offset into the renderer's property block.
  void Apply();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override { Apply(); }

 private:
  Engine::Ref<Engine::SpriteRenderer> rend_;
  Engine::Vector2 offset_;
};

}  // namespace Vantorel
