#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/TilemapRenderer.hpp"

namespace Vantorel {

// Fades the preparation grid's cell graphics in (when enabled) and out, over game time.
class GridFadeController : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::TilemapRenderer>> tilemapRenderers;
  float fadeDuration = 1.0f;

  // Each stops a running fade of this component and starts from fully clear, or fully opaque.
  void FadeIn() { StartFade(0.0f, 1.0f); }
  void FadeOut() { StartFade(1.0f, 0.0f); }
  // Keeps red, green and blue of every renderer's material colour.
  void SetTilemapAlpha(float alpha);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnEnable() override { FadeIn(); }
  void Update() override;

 private:
  void StartFade(float from, float to);

  bool fading_ = false;
  float from_ = 0.0f;
  float to_ = 1.0f;
  float elapsed_ = 0.0f;
};

}  // namespace Vantorel
