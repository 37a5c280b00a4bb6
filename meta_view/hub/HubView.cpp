#include "meta_view/hub/HubView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::HUB {

void HubView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("settingsButtonPopupLoader", settingsButtonPopupLoader_);
  fields.Read("hubBottomHudView", hubBottomHudView_);
  fields.Read("chapterSelectionView", chapterSelectionView_);
}

// At the first showing the map is not built yet (that waits for the start); later showings
// bring the current chapter back into view and select it.
void HubView::ActivationSetup() {
  if (chapterSelectionView_ && started_) chapterSelectionView_->FocusScrollOnCurrentUnlockedChapterSlot();
}

void HubView::Start() { StartSteps(this).Forget(); }

Engine::Task<void> HubView::StartSteps(Engine::OwnerRef<HubView> self) {
  Engine::Task<bool> started = ServiceLocator::GameServices::InitializationTask();
  co_await started;
  FTUEHelper::SetFTUECompleted();
  ::Vantorel::View::Common::UIButtonWrapperCreator::SetupOpenSceneButton(self->settingsButtonPopupLoader_.Get(), "SettingsPopup");
  if (self->hubBottomHudView_) self->hubBottomHudView_->Setup();
  if (self->chapterSelectionView_) self->chapterSelectionView_->Setup();
  self->started_ = true;
}

}  // namespace Vantorel::View::HUB
