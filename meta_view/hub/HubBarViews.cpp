/*
 * Reads the hub bars' scene fields and wires their buttons to the popups and panels they open. The
 * top bar and the secondary bar wire themselves in Start, while the bottom bar waits for a call to
 * Setup. The middle bar first waits for the services, because its text and play button depend on
 * the current chapter.
 */
#include "meta_view/hub/HubBarViews.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/saga/ChapterSelectionButtonView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/IChapterService.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;
using ::Vantorel::View::Common::UIButtonWrapperCreator;

namespace {
constexpr const char* kSettingsPopup = "SettingsPopup";
}  // namespace

void HubTopHudView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("settingsButtonPopupLoader", settingsButtonPopupLoader_);
}

void HubTopHudView::Start() {
  UIButtonWrapperCreator::SetupOpenSceneButton(settingsButtonPopupLoader_.Get(), kSettingsPopup);
}

void HubMiddleHudView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("playButtonHolder", playButtonHolder_);
  fields.Read("currentChapterText", currentChapterText_);
  fields.Read("playUiButton", playUiButton_);
  fields.Read("sideMenuHolder", sideMenuHolder_);
}

void HubMiddleHudView::Start() { StartSteps(this).Forget(); }

Engine::Task<void> HubMiddleHudView::StartSteps(Engine::OwnerRef<HubMiddleHudView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  auto chapters = GameServices::GetService<IChapterService>();
  // Stays null without a chapter service or a current chapter. The text then keeps what the scene
  // gave it, but the play button is still passed on with the null chapter.
  std::shared_ptr<ChapterConfig> chapter = chapters ? chapters->GetCurrentChapterConfig() : nullptr;
  if (chapter && self->currentChapterText_) self->currentChapterText_->SetText(chapter->NotLocalizedChapterNumberText());
  ChapterSelectionButtonView::SetButtonInteraction(chapter, self->playUiButton_.Get());
  // Hidden whatever the chapter is, though only once the services have started; until then it
  // stays as the scene has it.
  if (self->sideMenuHolder_) self->sideMenuHolder_->gameObject().SetActive(false);
}

void HubBottomHudView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("goToStoreButtonSceneLoader", goToStoreButtonSceneLoader_);
  fields.Read("goToCardInventoryButtonSceneLoader", goToCardInventoryButtonSceneLoader_);
  fields.Read("goToHubButtonSceneLoader", goToHubButtonSceneLoader_);
  fields.Read("goToUnitsGachaSceneLoader", goToUnitsGachaSceneLoader_);
  fields.Read("goToPlayerBaseSceneLoader", goToPlayerBaseSceneLoader_);
}

// Call it after Deserialize, since the buttons are taken from the fields as they are at that
// moment.
void HubBottomHudView::Setup() {
  UIButtonWrapperCreator::SetupOpenSceneButton(goToCardInventoryButtonSceneLoader_.Get(), HubSubScreenNames::CardInventory);
  UIButtonWrapperCreator::SetupOpenSceneButton(goToHubButtonSceneLoader_.Get(), HubSubScreenNames::StageSelect);
  UIButtonWrapperCreator::SetupOpenSceneButton(goToUnitsGachaSceneLoader_.Get(), HubSubScreenNames::UnitsGacha);
}

void SecondaryBottomHudView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("goBackToHubButtonPopupLoader", goBackToHubButtonPopupLoader_);
}

void SecondaryBottomHudView::Start() {
  UIButtonWrapperCreator::SetupOpenSceneButton(goBackToHubButtonPopupLoader_.Get(), HubSubScreenNames::Hub);
}

// Switches the button's whole object, so it disappears instead of only refusing presses. Without a
// button in the scene this does nothing.
void SecondaryBottomHudView::SetButtonActive(bool isActive) {
  if (goBackToHubButtonPopupLoader_) goBackToHubButtonPopupLoader_->gameObject().SetActive(isActive);
}

}  // namespace Vantorel::View::HUB
