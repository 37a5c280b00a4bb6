/*
 * Gives test fakes a partial screen flow in which the back-key actions are the only state that
 * changes. Queries answer with fixed values, and registering screens or taking locks has no
 * effect, so the lock queries stay false even after a lock call. Names of the current screen,
 * popups and transitions are not overridden here, which leaves them to the deriving fake.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::Testing {

// What every test screen flow without scenes shares: its notifications (never raised), no
// registered screens, locks or history, and the back-key actions as a stack that the back key
// runs from the top. The fakes add the screens, the popups and the transitions they need.
class ScreenFlowControllerStub : public BrannicGames::ScreenFlow::IScreenFlowController {
 public:
  using ScreenConfigPtr = BrannicGames::ScreenFlow::ScreenConfigPtr;

  std::vector<BackKeyAction> backActions;

  Engine::Event<>& OnUnloadingLoadingScene() override { return unloading_; }
  Engine::Event<const ScreenConfigPtr&>& OnScreenPush() override { return screenPush_; }
  Engine::Event<const ScreenConfigPtr&>& OnPopupPush() override { return popupPush_; }
  Engine::Event<>& OnScreenPop() override { return screenPop_; }
  Engine::Event<>& OnPopupPop() override { return popupPop_; }
  void LogOpenedPopups() const override {}
  std::optional<std::string> GetPreviousScreenName() const override { return std::nullopt; }
  std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const override { return {}; }
  void RegisterScreen(ScreenConfigPtr) override {}
  void UnregisterScreen(const std::string&) override {}
  bool IsBackButtonLocked() const override { return false; }
  void LockBackButton(const void*) override {}
  void UnlockBackButton(const void*) override {}
  void PushBackButtonAction(BackKeyAction action) override { backActions.push_back(std::move(action)); }
  // Searches from the bottom by equality and removes one match, wherever it lies in the stack.
  // With A, B, A pushed, popping A leaves B, A; an action that was not pushed changes nothing.
  void PopBackButtonAction(const BackKeyAction& action) override {
    auto found = std::find(backActions.begin(), backActions.end(), action);
    if (found != backActions.end()) backActions.erase(found);
  }
  // Runs the top action without removing it, so a second press runs the same one until it is
  // popped.
  void CallBackKeyAction() override {
    if (!backActions.empty()) backActions.back().run();
  }
  Engine::Task<bool> GetScreenClosePromise(const std::string&) override { return Engine::Tasks::FromResult(true); }
  const std::vector<ScreenConfigPtr>& GetScreenConfigsHistory() const override { return history_; }
  std::shared_ptr<const BrannicGames::ScreenFlow::SceneStackManagerConfig> GetManagerConfig() const override {
    return nullptr;
  }
  void LockScreenFlow(const void*) override {}
  void UnlockScreenFlow(const void*) override {}
  bool IsFlowLocked() const override { return false; }

 private:
  // Stays empty; it exists because the history getter returns a reference and needs an object that
  // outlives the call.
  std::vector<ScreenConfigPtr> history_;
  Engine::Event<> unloading_;
  Engine::Event<const ScreenConfigPtr&> screenPush_;
  Engine::Event<const ScreenConfigPtr&> popupPush_;
  Engine::Event<> screenPop_;
  Engine::Event<> popupPop_;
};

}  // namespace Vantorel::Testing
