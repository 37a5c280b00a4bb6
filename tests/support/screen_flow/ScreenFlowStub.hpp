/*
 * Implements a whole screen flow that does nothing, so code under test can push, pop and reload
 * screens without scenes. Requests return tasks that are already completed, and queries describe a
 * flow with no screens, no popups and no transition. Pushing therefore doesn't change what the
 * queries report: the popup count is still 0 after a popup push. The one state that follows the
 * calls is the public list of back-key actions, which a test can inspect directly.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::Testing {

// The screen flow's interface with nothing behind it, for fakes to override what their tests
// look at: no screen, no popup, no transition, every request completed at once; the back-key
// actions form a stack whose top the back key runs.
class ScreenFlowStub : public BrannicGames::ScreenFlow::IScreenFlowController {
 public:
  // The last element is the top of the stack; a test can read it to see which actions are still
  // registered.
  std::vector<BackKeyAction> backActions;

  Engine::Event<>& OnUnloadingLoadingScene() override { return unloading_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnScreenPush() override { return screenPush_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnPopupPush() override { return popupPush_; }
  Engine::Event<>& OnScreenPop() override { return screenPop_; }
  Engine::Event<>& OnPopupPop() override { return popupPop_; }
  void LogOpenedPopups() const override {}
  std::string GetCurrentScreenName() override { return {}; }
  std::optional<std::string> GetPreviousScreenName() const override { return std::nullopt; }
  std::optional<std::string> GetTopPopupName() const override { return std::nullopt; }
  // Accepts every index, even though the popup count is 0, and answers with an empty name.
  std::string GetPopupNameAtIndex(int) const override { return {}; }
  int GetPopupCount() const override { return 0; }
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> GetCurrentOpenScreens() const override { return {}; }
  // The name is dropped and the task is complete on return, so a caller that waits for it needs no
  // frame to be stepped.
  Engine::Task<void> PushPopup(std::string) override { return Engine::Tasks::CompletedTask(); }
  Engine::Task<void> PopTopPopup() override { return Engine::Tasks::CompletedTask(); }
  Engine::Task<void> RemovePopupAtIndex(int) override { return Engine::Tasks::CompletedTask(); }
  Engine::Task<void> PushScreen(std::string) override { return Engine::Tasks::CompletedTask(); }
  Engine::Task<void> PopScreen() override { return Engine::Tasks::CompletedTask(); }
  void RegisterScreen(BrannicGames::ScreenFlow::ScreenConfigPtr) override {}
  void UnregisterScreen(const std::string&) override {}
  bool IsBackButtonLocked() const override { return false; }
  void LockBackButton(const void*) override {}
  void UnlockBackButton(const void*) override {}
  void PushBackButtonAction(BackKeyAction action) override { backActions.push_back(std::move(action)); }
  // Removes the first equal action counted from the bottom, not necessarily the top one. An action
  // that isn't in the list is ignored, so popping twice is harmless.
  void PopBackButtonAction(const BackKeyAction& action) override {
    auto found = std::find(backActions.begin(), backActions.end(), action);
    if (found != backActions.end()) backActions.erase(found);
  }
  // The action stays on the stack after it has run; with an empty stack the key press does
  // nothing.
  void CallBackKeyAction() override {
    if (!backActions.empty()) backActions.back().run();
  }
  // Already completed with true for every name, so waiting for a screen to close never blocks a
  // test.
  Engine::Task<bool> GetScreenClosePromise(const std::string&) override { return Engine::Tasks::FromResult(true); }
  bool IsInTransition() const override { return false; }
  Engine::Task<void> ReloadScreen() override { return Engine::Tasks::CompletedTask(); }
  const std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr>& GetScreenConfigsHistory() const override {
    return history_;
  }
  std::shared_ptr<const BrannicGames::ScreenFlow::SceneStackManagerConfig> GetManagerConfig() const override {
    return nullptr;
  }
  void LockScreenFlow(const void*) override {}
  void UnlockScreenFlow(const void*) override {}
  bool IsFlowLocked() const override { return false; }

 private:
  // Nothing here fills it; the history getter hands out a reference to it, which is valid as long
  // as the stub lives.
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> history_;
  Engine::Event<> unloading_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> screenPush_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> popupPush_;
  Engine::Event<> screenPop_;
  Engine::Event<> popupPop_;
};

}  // namespace Vantorel::Testing
