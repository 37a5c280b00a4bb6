/*
 * Names a saga-map slot's object after its config and passes chapter data, refreshes and state
 * changes on to the slot's button. Each of these forwards is skipped when the slot has no button.
 */
#include "meta_view/saga/ChapterSelectionSlotView.hpp"

#include <memory>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::View::HUB {

void ChapterSelectionSlotView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("slotsAvailable", slotsAvailable_);
  fields.Read("button", button_);
  fields.Read("unlockingFeedback", unlockingFeedback_);
  fields.Read("completingFeedback", completingFeedback_);
}

void ChapterSelectionSlotView::Setup(const std::shared_ptr<SagaMapSlotConfig>& config) {
  auto chapter = std::dynamic_pointer_cast<ChapterConfig>(config);
  // The cast gives null for a null config as well as for a slot that is no chapter; both are named
  // "Chapter Button Slot [Transition]" and leave the button untouched.
  if (!chapter) {
    gameObject().SetName(Engine::Format(NewButtonNameFormat, TransitionSlotName));
    return;
  }
  if (button_) button_->Setup(chapter);
  gameObject().SetName(Engine::Format(NewButtonNameFormat, chapter->Id()));
}

void ChapterSelectionSlotView::UpdateViewInternal() {
  if (button_) button_->UpdateView().Forget();
}

void ChapterSelectionSlotView::SetLocked() {
  if (button_) button_->SetButtonLocked();
}
void ChapterSelectionSlotView::SetUnlocked() {
  if (button_) button_->SetButtonUnlocked();
}
void ChapterSelectionSlotView::SetCompleted() {
  if (button_) button_->SetButtonCompleted();
}

}  // namespace Vantorel::View::HUB
