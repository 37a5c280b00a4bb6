/*
 * Runs a linear alpha fade over a set of tile map renderers. StartFade only records the end points
 * and resets the clock; Update then does the work frame by frame until the time is up.
 */
#include "battle_view/board/GridFadeController.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel {

void GridFadeController::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("tilemapRenderers", tilemapRenderers);
  fields.Read("fadeDuration", fadeDuration);
}

void GridFadeController::SetTilemapAlpha(float alpha) {
  for (auto& renderer : tilemapRenderers) {
    if (!renderer) continue;
    Engine::Color color = renderer->materialColor();
    color.a = alpha;
    renderer->SetMaterialColor(color);
  }
}

void GridFadeController::StartFade(float from, float to) {
  fading_ = true;
  from_ = from;
  to_ = to;
  elapsed_ = 0.0f;
}

// The fade's first frame shows its start; each later frame adds that frame's game time.
void GridFadeController::Update() {
  if (!fading_) return;
  // Writing to_ itself ends the fade on the exact value. With a duration of 1 and frames of 0.4
  // seconds, a fade in shows 0, 0.4, 0.8, then 1.
  if (elapsed_ >= fadeDuration) {
    SetTilemapAlpha(to_);
    fading_ = false;
    return;
  }
  const float progress = fadeDuration > 0.0f ? std::clamp(elapsed_ / fadeDuration, 0.0f, 1.0f) : 1.0f;
  SetTilemapAlpha(from_ + progress * (to_ - from_));
  elapsed_ += Engine::Time::deltaTime();
}

}  // namespace Vantorel
