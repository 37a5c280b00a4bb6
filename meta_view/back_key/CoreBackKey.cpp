/*
 * Routes one press of the back key to a single step, chosen by the current screen's name.
 * BackButtonPressed starts the Decide task, which awaits the branch for the hub, the battle or any
 * other screen. Open popups are looked at before the hub's panels, and in the battle the pause
 * check comes before the popups. The services are looked up again during each press, so no state
 * is carried between presses. A missing screen flow throws inside the task rather than into the
 * caller of the key.
 */
#include "meta_view/back_key/CoreBackKey.hpp"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/back_key/GameplayPause.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::View::CoreBackKey {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

namespace {
// The hub's panels other than its own, from which the back key returns to the hub's panel.
using HUB::HubSubScreenNames;
// The hub's own panel must stay out of this list: HubBackButtonPressed tests the list first, so
// the exit branch would no longer be reached.
constexpr std::array<const char*, 5> SecondaryHubPanels = {
    HubSubScreenNames::CardInventory, HubSubScreenNames::UnitsGacha, HubSubScreenNames::Store,
    HubSubScreenNames::PlayerBase, HubSubScreenNames::StageSelect};

bool IsSecondaryHubPanel(const std::string& name) {
  for (const char* panel : SecondaryHubPanels) {
    // Compares the text, since name is a std::string; the address of the constant plays no part.
    if (name == panel) return true;
  }
  return false;
}
}  // namespace

std::shared_ptr<IScreenFlowController> CoreBackKey::ScreenFlowService() {
  auto flow = GameServices::GetService<IScreenFlowController>();
  if (!flow) throw std::logic_error("The back key needs the screen flow");
  return flow;
}

void CoreBackKey::BackButtonPressed() { Decide().Forget(); }

Engine::Task<void> CoreBackKey::Decide() {
  const std::string screen = ScreenFlowService()->GetCurrentScreenName();
  if (screen == "HubScreen") {
    Engine::Task<void> step = HubBackButtonPressed();
    co_await step;
  } else if (screen == "GameplayScreen") {
    Engine::Task<void> step = GameplayBackButtonPressed();
    co_await step;
  } else {
    Engine::Task<void> step = OpenExitGamePopup();
    co_await step;
  }
}

Engine::Task<void> CoreBackKey::HubBackButtonPressed() {
  auto flow = ScreenFlowService();
  // One press does one step: with a popup open it closes that popup and leaves the panel behind it
  // for the next press.
  if (flow->GetPopupCount() > 0) {
    Engine::Task<void> closed = flow->PopTopPopup();
    co_await closed;
    co_return;
  }
  auto panels = GameServices::GetService<IHubCurrentPanel>();
  // A missing panel service and a hub that has not switched yet both end up as no value, and the
  // press does nothing. An empty or unlisted name matches neither branch below, with the same
  // result.
  const std::optional<std::string> panel = panels ? panels->GetCurrentScreen() : std::nullopt;
  if (!panel) co_return;
  if (IsSecondaryHubPanel(*panel)) {
    auto hub = GameServices::GetService<IHubSubScreensController>();
    if (!hub) throw std::logic_error("The back key found a hub panel but no hub switcher");
    hub->OpenScreen(HubSubScreenNames::Hub).Forget();
  } else if (*panel == HubSubScreenNames::Hub) {
    Engine::Task<void> exit = OpenExitGamePopup();
    co_await exit;
  }
}

Engine::Task<void> CoreBackKey::GameplayBackButtonPressed() {
  if (!GameplayPause::IsPauseAvailableInCurrentState()) co_return;
  auto flow = ScreenFlowService();
  const int popups = flow->GetPopupCount();
  if (popups == 0) {
    Engine::Task<void> opened = OpenPauseMenuPopup();
    co_await opened;
    co_return;
  }
  // The first-time slideshow must be finished first, wherever it stands in the stack.
  for (int index = 0; index < popups; ++index) {
    // For example, with the slideshow at index 0 and SummonUnitPopup on top, this returns before
    // the top popup is considered.
    if (flow->GetPopupNameAtIndex(index) == "FTUESlideshowPopup") co_return;
  }
  // Only the summon popup may be paused over; victory, defeat and pause itself stay as they are.
  if (flow->GetTopPopupName() == std::optional<std::string>("SummonUnitPopup")) {
    Engine::Task<void> opened = OpenPauseMenuPopup();
    co_await opened;
  }
}

Engine::Task<void> CoreBackKey::OpenPauseMenuPopup() {
  Engine::Task<void> opened = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(PausePopup, true);
  co_await opened;
}

Engine::Task<void> CoreBackKey::OpenExitGamePopup() { co_return; }

}  // namespace Vantorel::View::CoreBackKey
