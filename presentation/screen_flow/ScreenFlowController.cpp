/*
 * Wraps the scene stack's pushes and pops so that each one, once finished, is recorded in a short
 * history and announced by an event. The stack's task is awaited first; if it throws, the
 * coroutine ends there, leaving the history unchanged and the event unraised. After a pop the
 * entry now on top is added again, so the history is a trail of what came into view, not a copy of
 * the stack.
 */
#include "presentation/screen_flow/ScreenFlowController.hpp"

#include "platform/log/Log.hpp"

namespace BrannicGames::ScreenFlow {

ScreenFlowController::ScreenFlowController(std::shared_ptr<ISceneStackManager> sceneStackManager,
                                           std::shared_ptr<Vantorel::IBackKeyService> backKeyService)
    : sceneStackManager(std::move(sceneStackManager)), backKeyService(std::move(backKeyService)) {
  // The parameter of the same name has already been moved from, so `this->` is needed to reach the
  // member.
  this->sceneStackManager->OnUnloadingLoadingScene().Add(Engine::HandlerKey::FromOwner(this),
                                                         [this] { onUnloadingLoadingScene.Invoke(); });
}

// The stack is shared and may outlive this object, while its handler captures `this`; the handler
// has to go first.
ScreenFlowController::~ScreenFlowController() { sceneStackManager->OnUnloadingLoadingScene().RemoveAllOf(this); }

void ScreenFlowController::LogOpenedPopups() const {
  for (const auto& popup : sceneStackManager->GetOpenPopups()) Engine::Log::Info(popup->ScreenName);
}

void ScreenFlowController::AddToHistory(ScreenConfigPtr config) {
  screenConfigsHistory.push_back(std::move(config));
  // With 5 entries held, a sixth makes the size 6 and the oldest is erased, leaving 5.
  if (screenConfigsHistory.size() > MaxScreenHistorySize) screenConfigsHistory.erase(screenConfigsHistory.begin());
}

void ScreenFlowController::AddNewTopToHistory() {
  std::vector<ScreenConfigPtr> open = sceneStackManager->GetCurrentOpenScreens();
  if (!open.empty()) AddToHistory(open.back());
}

Engine::Task<void> ScreenFlowController::PushScreen(std::string screenName) {
  Engine::Task<void> pushed = sceneStackManager->PushScreen(screenName);
  co_await pushed;
  ScreenConfigPtr config = sceneStackManager->GetScreenDescription(screenName);
  AddToHistory(config);
  onScreenPush.Invoke(config);
}

Engine::Task<void> ScreenFlowController::PushPopup(std::string popupName) {
  Engine::Task<void> pushed = sceneStackManager->PushPopup(popupName);
  co_await pushed;
  ScreenConfigPtr config = sceneStackManager->GetScreenDescription(popupName);
  AddToHistory(config);
  onPopupPush.Invoke(config);
}

Engine::Task<void> ScreenFlowController::PopTopPopup() {
  // The stack's PopPopup removes index count - 1, which would be -1 here.
  if (sceneStackManager->GetPopupCount() == 0) {
    Engine::Log::Warning("Trying to call PopTopPopup without any open popup");
    co_return;
  }
  Engine::Task<void> popped = sceneStackManager->PopPopup();
  co_await popped;
  AddNewTopToHistory();
  onPopupPop.Invoke();
}

Engine::Task<void> ScreenFlowController::PopScreen() {
  Engine::Task<void> popped = sceneStackManager->PopScreen();
  co_await popped;
  AddNewTopToHistory();
  onScreenPop.Invoke();
}

void ScreenFlowController::CallBackKeyAction() {
  if (!backButtonLocks.IsLocked()) backKeyService->ExecuteBackKey();
}

}  // namespace BrannicGames::ScreenFlow
