/*
 * Binds a chapter to its map button and turns its progression state into a look. Setup fills the
 * label, click and object name, while UpdateViewInternal asks the chapter service for the state
 * and passes it to SetButtonAvailabilityState. That method sets the button's interactivity at once
 * and queues the state's event. The unlocking and completing events are queued only through their
 * own methods.
 */
#include "meta_view/saga/ChapterSelectionButtonView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/saga/FrameWait.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/IChapterService.hpp"

namespace Vantorel::View::HUB {

using ProgressionSystem::ProgressionState;
using ServiceLocator::GameServices;

void ChapterSelectionButtonView::Deserialize(const Engine::FieldReader& fields) {
  Common::View<std::shared_ptr<ChapterConfig>>::Deserialize(fields);
  fields.Read("stageLabel", stageLabel_);
  fields.Read("button", button_);
  fields.Read("lockedChapter", lockedChapter_);
  fields.Read("completingChapter", completingChapter_);
  fields.Read("completedChapter", completedChapter_);
  fields.Read("unlockingChapter", unlockingChapter_);
  fields.Read("unlockedChapter", unlockedChapter_);
}

// The base Setup runs first, even for null; a null config then leaves the label, click and name as
// they were.
void ChapterSelectionButtonView::Setup(std::shared_ptr<ChapterConfig> chapterConfig) {
  Common::View<std::shared_ptr<ChapterConfig>>::Setup(chapterConfig);
  if (!chapterConfig) return;
  if (stageLabel_) stageLabel_->SetText(chapterConfig->NotLocalizedChapterNumberText());
  SetButtonInteraction(chapterConfig, button_.Get());
  // An id of 7 names the object "Chapter Button [7]".
  gameObject().SetName(Engine::Format(NewPrefabInstantiatedNameFormat, chapterConfig->Id()));
}

void ChapterSelectionButtonView::SetButtonInteraction(std::shared_ptr<ChapterConfig> chapterConfig, Engine::Button* button) {
  // The click handler shares ownership of the config and looks the service up when pressed, so
  // wiring does not need the service yet.
  Common::UIButtonWrapperCreator::SetupOpenSceneButton(
      button, HubSubScreenNames::StageSelect, [chapterConfig = std::move(chapterConfig)] {
        auto chapters = GameServices::GetService<IChapterService>();
        if (chapters && chapterConfig) chapters->SetLastSelectedChapterConfig(chapterConfig);
      });
}

void ChapterSelectionButtonView::UpdateViewInternal() {
  auto chapters = GameServices::GetService<IChapterService>();
  if (!chapters || !ViewObject) return;
  SetButtonAvailabilityState(chapters->GetChapterState(ViewObject->Id()));
}

void ChapterSelectionButtonView::SetButtonAvailabilityState(ProgressionState state) {
  const bool open = state == ProgressionState::Complete || state == ProgressionState::Unlocked;
  // A chapter the player cannot open yet is faded like every other control that cannot be used.
  Inventory::SetButtonInteractivity(button_.Get(), open);
  switch (state) {
    case ProgressionState::Complete:
      InvokeLater(&ChapterSelectionButtonView::completedChapter_);
      break;
    case ProgressionState::Unlocked:
      InvokeLater(&ChapterSelectionButtonView::unlockedChapter_);
      break;
    case ProgressionState::Locked:
    // Unset gets the locked look, so a chapter without a known state cannot be opened.
    case ProgressionState::Unset:
      InvokeLater(&ChapterSelectionButtonView::lockedChapter_);
      break;
  }
}

void ChapterSelectionButtonView::SetButtonLocked() { SetButtonAvailabilityState(ProgressionState::Locked); }
void ChapterSelectionButtonView::SetButtonUnlocked() { SetButtonAvailabilityState(ProgressionState::Unlocked); }
void ChapterSelectionButtonView::SetButtonCompleted() { SetButtonAvailabilityState(ProgressionState::Complete); }
// Queues the event alone and leaves interactivity untouched; a caller that wants the button usable
// must also call SetButtonUnlocked.
void ChapterSelectionButtonView::SetButtonUnlocking() { InvokeLater(&ChapterSelectionButtonView::unlockingChapter_); }
void ChapterSelectionButtonView::SetButtonCompleting() { InvokeLater(&ChapterSelectionButtonView::completingChapter_); }

// Nothing cancels an event queued earlier: SetButtonCompleting and SetButtonCompleted in one frame
// queue both events.
void ChapterSelectionButtonView::InvokeLater(StateEvent stateEvent) { InvokeAfterFrames(this, stateEvent).Forget(); }

// Static, so the coroutine holds an OwnerRef instead of a bare this pointer. The member pointer
// picks which of the button's events is invoked once the wait is over.
Engine::Task<void> ChapterSelectionButtonView::InvokeAfterFrames(Engine::OwnerRef<ChapterSelectionButtonView> self,
                                                                 StateEvent stateEvent) {
  co_await WaitFrames(StateEventDelayFrames);
  ((*self).*stateEvent).Invoke();
}

}  // namespace Vantorel::View::HUB
