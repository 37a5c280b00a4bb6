/*
 * Prepares the hub panel in two stages that share started_. Start launches StartSteps, which waits
 * for the game services, wires the controls, sets up the chapter map and then raises the flag;
 * until then ActivationSetup does nothing. Both go on to LeadOnByItself, which under autoplay has
 * the button chosen by NextButtonByItself pressed once the panel has settled.
 */
#include "meta_view/hub/HubView.hpp"

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"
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
  if (started_) LeadOnByItself();
}

void HubView::Start() { StartSteps(this).Forget(); }

Engine::Task<void> HubView::StartSteps(Engine::OwnerRef<HubView> self) {
  Engine::Task<bool> started = ServiceLocator::GameServices::InitializationTask();
  co_await started;
  FTUEHelper::SetFTUECompleted();
  ::Vantorel::View::Common::UIButtonWrapperCreator::SetupOpenSceneButton(self->settingsButtonPopupLoader_.Get(), "SettingsPopup");
  if (self->hubBottomHudView_) self->hubBottomHudView_->Setup();
  if (self->chapterSelectionView_) self->chapterSelectionView_->Setup();
  // Raised after both Setup calls, so a showing during the wait neither scrolls an unbuilt map nor
  // starts a lead; the call below starts the first one.
  self->started_ = true;
  self->LeadOnByItself();
}

void HubView::LeadOnByItself() {
  if (!AutoPlay::Enabled()) return;
  // The lambda compares its number with the counter when it is asked for a button. If two leads
  // overlap, the counter is at 2, so lead 1 yields nullptr and lead 2 chooses.
  const int lead = ++autoPlayLead_;
  const Engine::Ref<HubView> self(this);
  Common::AutoPlayPress::PressChosenWhenReady(
      [self, lead]() -> Engine::Button* {
        return self && self->autoPlayLead_ == lead ? self->NextButtonByItself() : nullptr;
      },
      [self] { return !self || HubAutoPlay::IsPanelSettled(HubSubScreenNames::Hub); });
}

Engine::Button* HubView::NextButtonByItself() const {
  using Common::AutoPlayPress;
  Engine::Button* gacha = hubBottomHudView_ ? hubBottomHudView_->gachaButton() : nullptr;
  if (AutoPlayPress::IsPressable(gacha) && HubAutoPlay::IsErrandLeft(HubAutoPlay::Errand::OpenGacha)) return gacha;
  Engine::Button* cards = hubBottomHudView_ ? hubBottomHudView_->cardsButton() : nullptr;
  if (AutoPlayPress::IsPressable(cards) && HubAutoPlay::IsErrandLeft(HubAutoPlay::Errand::ImproveDeck)) return cards;
  auto* middle = gameObject().GetComponentInChildren<HubMiddleHudView>();
  return middle ? middle->playButton() : nullptr;
}

}  // namespace Vantorel::View::HUB
