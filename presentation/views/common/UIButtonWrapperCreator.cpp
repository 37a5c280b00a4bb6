/*
 * Sets up buttons that open or close screens, with a new UIButtonWrapper carrying the tap action
 * and its conditions. Opening goes either through the hub's sub-screen controller or through the
 * scene loader's screen flow. A tap starts the change without waiting for it, then hands the
 * follow-up callback to CallAfterSceneTransition, which runs it once no transition is in progress.
 * Closing a popup and opening another screen is built from these same pieces.
 */
#include "presentation/views/common/UIButtonWrapperCreator.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::View::Common {

using ScreenFlowExtensions::SceneLoaderScreenFlow;
using ServiceLocator::GameServices;

namespace {

// The callback is taken by value because the caller forgets the task and returns before the wait
// ends; a reference would dangle by then.
Engine::Task<void> WaitForTransitionEnd(std::function<void()> callback) {
  Engine::Task<void> ended = Engine::Async::WaitWhile([] { return SceneLoaderScreenFlow::IsScreenTransitioning(); });
  co_await ended;
  if (callback) callback();
}

void OpenThroughHub(const std::string& name) {
  // The hub is looked up at the moment of opening, so if it is no longer registered nothing opens.
  if (auto hub = GameServices::GetService<IHubSubScreensController>()) hub->OpenScreen(name).Forget();
}

}  // namespace

// Serves as both availability and cool-down condition: a tap during a transition runs no action,
// and the button stays off until the transition is over.
bool UIButtonWrapperCreator::NoScreenTransition() { return !SceneLoaderScreenFlow::IsScreenTransitioning(); }

bool UIButtonWrapperCreator::IsHubSubScreenAvailable(const std::string& name) {
  auto hub = GameServices::GetService<IHubSubScreensController>();
  // Having no hub counts as not available, which sends the callers to the scene loader instead.
  return hub && hub->IsSubScreenAvailable(name);
}

void UIButtonWrapperCreator::CallAfterSceneTransition(Callback callback) {
  // Returns at once, and an empty callback is accepted: the wait then ends without a call.
  WaitForTransitionEnd(std::move(callback)).Forget();
}

std::shared_ptr<UIButtonWrapper> UIButtonWrapperCreator::SetupOpenSceneButton(Engine::Button* uiButton,
                                                                              const std::string& sceneName,
                                                                              Callback before, Callback after) {
  // The route is chosen once, at set-up. If the hub offers the screen now, later taps go to the
  // hub even if it has since stopped offering it, and a screen it starts to offer later still
  // opens through the scene loader.
  if (IsHubSubScreenAvailable(sceneName)) {
    return SetupOpenSceneButtonHubSubScreensController(uiButton, sceneName, std::move(before), std::move(after));
  }
  return SetupOpenSceneButtonQVScreenFlow(uiButton, sceneName, std::move(before), std::move(after));
}

std::shared_ptr<UIButtonWrapper> UIButtonWrapperCreator::SetupOpenSceneButtonQVScreenFlow(Engine::Button* uiButton,
                                                                                          const std::string& sceneName,
                                                                                          Callback before,
                                                                                          Callback after) {
  auto wrapper = UIButtonWrapper::Create();
  wrapper->SetupButton(
      uiButton,
      [sceneName, before, after] {
        if (before) before();
        // The opening starts before the wait for its end; in the reverse order the wait could find
        // no transition running and call the callback too early.
        SceneLoaderScreenFlow::OpenScreen(sceneName, false).Forget();
        CallAfterSceneTransition(after);
      },
      &NoScreenTransition, &NoScreenTransition);
  return wrapper;
}

std::shared_ptr<UIButtonWrapper> UIButtonWrapperCreator::SetupOpenSceneButtonHubSubScreensController(
    Engine::Button* uiButton, const std::string& sceneName, Callback before, Callback after) {
  auto wrapper = UIButtonWrapper::Create();
  // No conditions are passed here, unlike in the screen flow variant, so a running transition does
  // not block the tap and the button needs no more than the wrapper's one-frame wait to come on
  // again.
  wrapper->SetupButton(uiButton, [sceneName, before, after] {
    if (before) before();
    OpenThroughHub(sceneName);
    CallAfterSceneTransition(after);
  });
  return wrapper;
}

std::shared_ptr<UIButtonWrapper> UIButtonWrapperCreator::SetupCloseSceneButton(Engine::Button* uiButton,
                                                                               const std::string& sceneName,
                                                                               Callback after) {
  auto wrapper = UIButtonWrapper::Create();
  wrapper->SetupButton(
      uiButton,
      [sceneName, after] {
        // An empty name closes whichever screen is on top at the time of the tap, not at set-up.
        if (sceneName.empty()) {
          SceneLoaderScreenFlow::CloseTopScreen(true);
        } else {
          SceneLoaderScreenFlow::CloseScreen(sceneName, true);
        }
        CallAfterSceneTransition(after);
      },
      &NoScreenTransition, &NoScreenTransition);
  return wrapper;
}

std::shared_ptr<UIButtonWrapper> UIButtonWrapperCreator::SetupClosePopupAndOpenScreenButton(Engine::Button* uiButton,
                                                                                            const std::string& screenToOpen,
                                                                                            Callback before) {
  // Decided at set-up and captured, so the tap does not ask the hub about availability again.
  const bool throughHub = IsHubSubScreenAvailable(screenToOpen);
  // The whole lambda is the follow-up of the close button: a tap closes the top screen, the
  // transition ends, then before runs and the new screen opens. It captures copies only, so it
  // does not depend on the popup or its button still existing.
  return SetupCloseSceneButton(uiButton, {}, [screenToOpen, before, throughHub] {
    if (before) before();
    if (throughHub) {
      OpenThroughHub(screenToOpen);
    } else {
      SceneLoaderScreenFlow::OpenScreen(screenToOpen, false).Forget();
    }
  });
}

}  // namespace Vantorel::View::Common
