/*
 * Turns the settings popup into a pause screen. Setup pauses the game and then builds the
 * inherited sound and function controls plus a home and a resume button. Both buttons are
 * optional, and the action of either one unpauses the game through the game-speed service, which
 * is fetched anew at each call.
 */
#include "meta_view/settings/PausePopupView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/speed/IGameSpeedService.hpp"

namespace Vantorel::View::Settings {

using Common::UIButtonWrapperCreator;
using ServiceLocator::GameServices;

namespace {
std::shared_ptr<IGameSpeedService> GameSpeed() {
  auto speed = GameServices::GetService<IGameSpeedService>();
  if (!speed) throw std::logic_error("The pause popup needs the game-speed service");
  return speed;
}
}  // namespace

void PausePopupView::Deserialize(const Engine::FieldReader& fields) {
  // Without the base call the inherited sliders, switches and buttons would stay unset.
  SettingsPopupView::Deserialize(fields);
  fields.Read("homeButton", homeButton);
  fields.Read("resumeButton", resumeButton);
}

void PausePopupView::Setup() {
  // Replaces the base sequence instead of extending it: SetupCloseButton is left out on purpose of
  // the sequence, and the base class's Awake is what runs this.
  PauseGame();
  SetupAudioToggleButtons();
  SetupAudioVolumeSliders();
  SetupFunctionalityButtons();
  SetupNavigationButtons();
}

void PausePopupView::PauseGame() { GameSpeed()->Pause(); }

void PausePopupView::ResumeGame() { GameSpeed()->Unpause(); }

void PausePopupView::QuitToHubScreen() {
  // The game is unpaused before the stage service is looked up, so even when that lookup throws
  // the game does not stay paused.
  ResumeGame();
  auto stage = GameServices::GetService<IStageService>();
  if (!stage) throw std::logic_error("The pause popup needs the stage service to leave the stage");
  stage->AbandonStage();
}

void PausePopupView::SetupNavigationButtons() {
  // During the first-time flow the stage list is not open yet: the hub's own panel is.
  using HUB::HubSubScreenNames;
  const std::string home = FTUEHelper::IsFTUECompleted() ? HubSubScreenNames::StageSelect : HubSubScreenNames::Hub;
  if (homeButton) {
    wrappers.push_back(UIButtonWrapperCreator::SetupOpenSceneButton(homeButton.Get(), home, [this] { QuitToHubScreen(); }));
  }
  if (resumeButton) {
    // The view is gone once the popup has closed: the game speed is fetched, not the view.
    wrappers.push_back(UIButtonWrapperCreator::SetupCloseSceneButton(resumeButton.Get(), SceneName(),
                                                                     [] { GameSpeed()->Unpause(); }));
  }
}

}  // namespace Vantorel::View::Settings
