/*
 * Puts one interface in front of the scene stack and the back-key service. Queries, registration
 * and stack locking go straight through to the shared stack, while pushes and pops of the top
 * entry add history and events around it. Two separate locks are in play: the stack's own, which
 * IsInTransition and IsFlowLocked both read, and a back-button lock kept here. Both are taken and
 * released by key.
 */
#pragma once

#include <memory>

#include "presentation/screen_flow/IBackKeyService.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/screen_flow/ObjectLock.hpp"

namespace BrannicGames::ScreenFlow {

// The scene stack with a short history of what was opened, push and pop events, and the back
// key: the last pushed action answers it, unless a holder of the back-button lock mutes it.
class ScreenFlowController final : public IScreenFlowController {
 public:
  static constexpr size_t MaxScreenHistorySize = 5;
  static constexpr float defaultBackKeyDelay = 0.3f;  // seconds of real time

  ScreenFlowController(std::shared_ptr<ISceneStackManager> sceneStackManager,
                       std::shared_ptr<Vantorel::IBackKeyService> backKeyService);
  ~ScreenFlowController() override;
  // A copy would not be subscribed to the stack, since the constructor registers its handler for
  // one particular `this`.
  ScreenFlowController(const ScreenFlowController&) = delete;
  ScreenFlowController& operator=(const ScreenFlowController&) = delete;

  Engine::Event<>& OnUnloadingLoadingScene() override { return onUnloadingLoadingScene; }
  Engine::Event<const ScreenConfigPtr&>& OnScreenPush() override { return onScreenPush; }
  Engine::Event<const ScreenConfigPtr&>& OnPopupPush() override { return onPopupPush; }
  Engine::Event<>& OnScreenPop() override { return onScreenPop; }
  Engine::Event<>& OnPopupPop() override { return onPopupPop; }

  void LogOpenedPopups() const override;
  std::string GetCurrentScreenName() override { return sceneStackManager->GetCurrentScreenName(); }
  // Returns a copy, so the caller's value stays as it was when the next transition changes the
  // stack's own.
  std::optional<std::string> GetPreviousScreenName() const override {
    return sceneStackManager->GetPreviousScreenName();
  }
  std::optional<std::string> GetTopPopupName() const override { return sceneStackManager->GetTopPopupName(); }
  std::string GetPopupNameAtIndex(int index) const override { return sceneStackManager->GetPopupNameAtIndex(index); }
  int GetPopupCount() const override { return sceneStackManager->GetPopupCount(); }
  std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const override {
    return sceneStackManager->GetCurrentOpenScreens();
  }
  Engine::Task<void> PushPopup(std::string popupName) override;
  // With no popup open it only logs a warning: a stray second back press must not throw.
  Engine::Task<void> PopTopPopup() override;
  // Goes directly to the stack: unlike PopTopPopup it adds no history entry and does not raise
  // OnPopupPop.
  Engine::Task<void> RemovePopupAtIndex(int index) override { return sceneStackManager->RemovePopupAtIndex(index); }
  Engine::Task<void> PushScreen(std::string screenName) override;
  Engine::Task<void> PopScreen() override;
  void RegisterScreen(ScreenConfigPtr config) override { sceneStackManager->RegisterScreen(std::move(config)); }
  void UnregisterScreen(const std::string& screenName) override { sceneStackManager->UnregisterScreen(screenName); }
  // Also true while the stack lock is held, so during a full-screen change it answers true even
  // when nobody has locked the button.
  bool IsBackButtonLocked() const override { return backButtonLocks.IsLocked() || IsFlowLocked(); }
  void LockBackButton(const void* key) override { backButtonLocks.LockWith(key); }
  void UnlockBackButton(const void* key) override { backButtonLocks.UnlockWith(key); }
  void PushBackButtonAction(Vantorel::BackKeyAction action) override {
    backKeyService->RegisterEvent(std::move(action), defaultBackKeyDelay);
  }
  void PopBackButtonAction(const Vantorel::BackKeyAction& action) override { backKeyService->UnregisterEvent(action); }
  void CallBackKeyAction() override;
  Engine::Task<bool> GetScreenClosePromise(const std::string& screenName) override {
    return sceneStackManager->GetScreenClosePromise(screenName);
  }
  bool IsInTransition() const override { return sceneStackManager->IsInTransition(); }
  Engine::Task<void> ReloadScreen() override { return sceneStackManager->ReloadScreen(); }
  // Oldest first, at most MaxScreenHistorySize entries. The reference is to the live list, which
  // later pushes and pops alter, so copy it before awaiting one of them.
  const std::vector<ScreenConfigPtr>& GetScreenConfigsHistory() const override { return screenConfigsHistory; }
  std::shared_ptr<const SceneStackManagerConfig> GetManagerConfig() const override {
    return sceneStackManager->GetManagerConfig();
  }
  // A key held here makes the stack refuse pushes and pops, and IsInTransition then answers true
  // though no scene may be changing.
  void LockScreenFlow(const void* key) override { sceneStackManager->LockStack(key); }
  void UnlockScreenFlow(const void* key) override { sceneStackManager->UnlockStack(key); }
  bool IsFlowLocked() const override { return sceneStackManager->IsInTransition(); }

 private:
  // Repeats are kept: opening a popup over a screen and closing it again leaves screen, popup,
  // screen.
  void AddToHistory(ScreenConfigPtr config);
  // Records the last of the open entries after a pop, or nothing when none is open.
  void AddNewTopToHistory();

  std::shared_ptr<ISceneStackManager> sceneStackManager;
  std::shared_ptr<Vantorel::IBackKeyService> backKeyService;
  std::vector<ScreenConfigPtr> screenConfigsHistory;
  // Independent of the stack lock: holding it leaves pushes and pops allowed.
  ObjectLock::ObjectLock backButtonLocks;
  Engine::Event<> onUnloadingLoadingScene;
  Engine::Event<const ScreenConfigPtr&> onScreenPush;
  Engine::Event<const ScreenConfigPtr&> onPopupPush;
  Engine::Event<> onScreenPop;
  Engine::Event<> onPopupPop;
};

}  // namespace BrannicGames::ScreenFlow
