/*
 * Turns a scene name and a popup flag into calls on the screen flow or the hub. The void functions
 * start a private coroutine and let it run on; these take the name by value, so the caller's
 * string may go meanwhile. The services are fetched when needed, and RequireService turns a
 * missing screen flow into an exception.
 */
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"

namespace ScreenFlowExtensions {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

std::shared_ptr<IScreenFlowController> SceneLoaderScreenFlow::ScreenFlowService() {
  return GameServices::GetService<IScreenFlowController>();
}

std::shared_ptr<IScreenFlowController> SceneLoaderScreenFlow::RequireService() {
  auto service = ScreenFlowService();
  if (!service) throw std::logic_error("The screen flow is not registered yet");
  return service;
}

bool SceneLoaderScreenFlow::IsScreenTransitioning() { return RequireService()->IsInTransition(); }

std::string SceneLoaderScreenFlow::GetCurrentScreen() { return RequireService()->GetCurrentScreenName(); }

Engine::Task<void> SceneLoaderScreenFlow::OpenScreen(std::string sceneName, bool isPopup) {
  if (!GameServices::IsInitialized()) {
    Engine::Log::Warning("Trying to call Open without services initialized");
    co_return;
  }
  // Popups skip the hub. Without a hub, or with a name it does not map, the screen flow opens the
  // screen.
  if (!isPopup) {
    auto hub = GameServices::GetService<Vantorel::IHubSubScreensController>();
    if (hub && hub->IsSubScreenMapped(sceneName)) {
      Engine::Task<void> switched = hub->OpenScreen(sceneName);
      co_await switched;
      co_return;
    }
  }
  auto service = RequireService();
  Engine::Task<void> opened = isPopup ? service->PushPopup(sceneName) : service->PushScreen(sceneName);
  co_await opened;
}

void SceneLoaderScreenFlow::CloseScreen(const std::string& sceneName, bool isPopup) {
  CloseScreenSteps(sceneName, isPopup).Forget();
}

Engine::Task<void> SceneLoaderScreenFlow::CloseScreenSteps(std::string sceneName, bool isPopup) {
  // A full screen is closed only while it is the current one: with A below B, closing A ends at
  // the warning.
  if (GetCurrentScreen() == sceneName) {
    Engine::Task<void> closed = CloseTopScreenSteps(isPopup);
    co_await closed;
    co_return;
  }
  if (isPopup) {
    auto service = RequireService();
    // Searches from index 0, so with popups A, B, A a request for A removes the first one. It
    // returns right after, since the removal shifts the later indexes.
    for (int index = 0; index < service->GetPopupCount(); ++index) {
      if (service->GetPopupNameAtIndex(index) == sceneName) {
        Engine::Task<void> removed = service->RemovePopupAtIndex(index);
        co_await removed;
        co_return;
      }
    }
  }
  Engine::Log::Warning("Couldn't find scene '" + sceneName + "' to close, maybe was already closed");
}

void SceneLoaderScreenFlow::CloseTopScreen(bool isPopup) { CloseTopScreenSteps(isPopup).Forget(); }

Engine::Task<void> SceneLoaderScreenFlow::CloseTopScreenSteps(bool isPopup) {
  auto service = RequireService();
  // SceneStackManager's PopScreen throws when no screen lies below the top one, so the last screen
  // cannot be closed this way.
  Engine::Task<void> closed = isPopup ? service->PopTopPopup() : service->PopScreen();
  co_await closed;
}

void SceneLoaderScreenFlow::ClosePopupAndLoadScreen(const std::string& sceneName) {
  ClosePopupAndLoadScreenSteps(sceneName).Forget();
}

Engine::Task<void> SceneLoaderScreenFlow::ClosePopupAndLoadScreenSteps(std::string sceneName) {
  // Not awaited, so a failed close does not keep the screen from loading; the wait below looks
  // only at the transition state.
  CloseTopScreenSteps(true).Forget();
  Engine::Task<void> settled = Engine::Async::WaitWhile([] { return IsScreenTransitioning(); });
  co_await settled;
  auto service = RequireService();
  // Reloading is needed for the screen already on top, because SceneStackManager's PushScreen does
  // nothing for that name.
  if (service->GetCurrentScreenName() == sceneName) {
    Engine::Task<void> reloaded = service->ReloadScreen();
    co_await reloaded;
  } else {
    // Goes through OpenScreen rather than PushScreen, so a name mapped by the hub still reaches
    // the hub.
    OpenScreen(sceneName, false).Forget();
  }
}

void SceneLoaderScreenFlow::ReloadIfGameIsOnSpecificScene(const std::string& sceneToCheck) {
  auto service = RequireService();
  if (service->GetCurrentScreenName() == sceneToCheck) service->ReloadScreen().Forget();
}

}  // namespace ScreenFlowExtensions
