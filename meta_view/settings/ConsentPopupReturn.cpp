/*
 * Brings the player back from the consent popup: the stored note is consumed first, then a
 * detached coroutine closes the consent popup wherever it sits in the popup stack and opens the
 * noted popup again if the stack lacks it.
 */
#include "meta_view/settings/ConsentPopupReturn.hpp"

#include <stdexcept>
#include <utility>

#include "app_core/service_locator/GameServices.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::View::Settings {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ScreenFlowExtensions::SceneLoaderScreenFlow;

namespace {
// The position of the popup in the stack, -1 when it is not open.
int PopupIndex(const IScreenFlowController& flow, const std::string& name) {
  for (int index = 0; index < flow.GetPopupCount(); ++index) {
    if (flow.GetPopupNameAtIndex(index) == name) return index;
  }
  return -1;
}
}  // namespace

bool ConsentPopupReturn::ReturnAfterAnswer() {
  if (!returnTo) return false;
  // Emptied before the work starts, so a second call finds no note and answers false instead of
  // returning twice.
  std::string popupName = *std::exchange(returnTo, std::nullopt);
  Return(std::move(popupName)).Forget();
  return true;
}

Engine::Task<void> ConsentPopupReturn::Return(std::string popupName) {
  auto flow = ServiceLocator::GameServices::GetService<IScreenFlowController>();
  if (!flow) throw std::logic_error("The consent popup cannot return without the screen flow");
  const int consent = PopupIndex(*flow, ConsentPopup);
  if (consent >= 0) {
    // With two popups open, a consent popup at index 1 is the top one (1 == 2 - 1) and is popped;
    // at index 0 it is removed from beneath the other.
    Engine::Task<void> closed =
        consent == flow->GetPopupCount() - 1 ? flow->PopTopPopup() : flow->RemovePopupAtIndex(consent);
    co_await closed;
  }
  if (PopupIndex(*flow, popupName) < 0) {
    Engine::Task<void> reopened = SceneLoaderScreenFlow::OpenScreen(popupName, true);
    co_await reopened;
  }
}

}  // namespace Vantorel::View::Settings
