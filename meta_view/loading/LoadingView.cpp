/*
 * Starts one coroutine in Awake that sets the canvas group's alpha once per frame, from the sum of
 * the frame times so far.
 */
#include "meta_view/loading/LoadingView.hpp"

#include <algorithm>

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel::View::Loading {

void LoadingView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("animationDuration", animationDuration);
  fields.Read("canvasGroup", canvasGroup);
}

void LoadingView::Awake() {
  Animate(Engine::Ref<LoadingView>(this), 0.0f, 1.0f).Forget();
}

Engine::Task<void> LoadingView::Animate(Engine::OwnerRef<LoadingView> self, float initialValue, float finalValue) {
  float elapsed = 0.0f;
  if (self->canvasGroup) self->canvasGroup->SetAlpha(initialValue);
  // The first round already counts the frame it starts in.
  while (elapsed < self->animationDuration) {
    elapsed += Engine::Time::deltaTime();
    // Clamped because the last frame can overshoot: with a duration of 0.5 and 0.6 elapsed, 1.2
    // becomes 1. The loop condition keeps a duration of 0 out of this division.
    const float progress = std::clamp(elapsed / self->animationDuration, 0.0f, 1.0f);
    if (self->canvasGroup) self->canvasGroup->SetAlpha(initialValue + progress * (finalValue - initialValue));
    co_await Engine::Async::WaitForEndOfFrame();
  }
  if (self->canvasGroup) self->canvasGroup->SetAlpha(finalValue);
}

}  // namespace Vantorel::View::Loading
