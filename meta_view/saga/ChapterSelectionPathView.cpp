/*
 * Switches a row of toggles on, either one by one across a duration or all in one call, passing
 * over null entries in both cases.
 */
#include "meta_view/saga/ChapterSelectionPathView.hpp"

#include <cmath>

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void ChapterSelectionPathView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("pathToggles", pathToggles_);
  fields.Read("animationDurationInSeconds", animationDurationInSeconds_);
}

int ChapterSelectionPathView::StepMilliseconds() const {
  // Keeps the division below from dividing by zero; three toggles over 2 seconds give 666.67, so
  // 667.
  if (pathToggles_.empty()) return 0;
  const float step = animationDurationInSeconds_ / static_cast<float>(pathToggles_.size()) * 1000.0f;
  // The default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(step));
}

void ChapterSelectionPathView::AnimatePath() { AnimateSteps(this).Forget(); }

Engine::Task<void> ChapterSelectionPathView::AnimateSteps(Engine::OwnerRef<ChapterSelectionPathView> self) {
  const int step = self->StepMilliseconds();
  // The loop runs over its own copy, so its iterators stay valid across the waits even if the
  // member list changes meanwhile.
  const std::vector<Engine::Ref<Engine::Toggle>> toggles = self->pathToggles_;
  for (const auto& toggle : toggles) {
    if (toggle) toggle->SetIsOn(true);
    co_await Engine::Async::Delay(step);
  }
}

void ChapterSelectionPathView::SetPath(bool enabled) {
  for (const auto& toggle : pathToggles_) {
    if (toggle) toggle->SetIsOn(enabled);
  }
}

}  // namespace Vantorel
