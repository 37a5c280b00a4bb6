#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::Testing::ViewsTest {

// A screen flow whose transitions last until the test ends them, recording what was asked of
// it: "push Shop", "pop popup", "remove popup 0". The current screen is "HubScreen" with the
// popup "ShopPopup" open; the back-key actions form a stack.
class FakeScreenFlow final : public BrannicGames::ScreenFlow::IScreenFlowController {
 public:
  std::vector<std::string> calls;
  std::vector<BackKeyAction> backActions;

  void FinishTransition() {
    auto pending = std::exchange(pending_, std::nullopt);
    if (pending) pending->SetResult();
  }

  Engine::Event<>& OnUnloadingLoadingScene() override { return unloading_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnScreenPush() override { return screenPush_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnPopupPush() override { return popupPush_; }
  Engine::Event<>& OnScreenPop() override { return screenPop_; }
  Engine::Event<>& OnPopupPop() override { return popupPop_; }
  void LogOpenedPopups() const override {}
  std::string GetCurrentScreenName() override { return "HubScreen"; }
  std::optional<std::string> GetPreviousScreenName() const override { return std::nullopt; }
  std::optional<std::string> GetTopPopupName() const override { return "ShopPopup"; }
  std::string GetPopupNameAtIndex(int index) const override { return index == 0 ? "ShopPopup" : ""; }
  int GetPopupCount() const override { return 1; }
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> GetCurrentOpenScreens() const override { return {}; }
  Engine::Task<void> PushPopup(std::string popupName) override { return Begin("push popup " + popupName); }
  Engine::Task<void> PopTopPopup() override { return Begin("pop popup"); }
  Engine::Task<void> RemovePopupAtIndex(int index) override { return Begin("remove popup " + std::to_string(index)); }
  Engine::Task<void> PushScreen(std::string screenName) override { return Begin("push " + screenName); }
  Engine::Task<void> PopScreen() override { return Begin("pop screen"); }
  void RegisterScreen(BrannicGames::ScreenFlow::ScreenConfigPtr) override {}
  void UnregisterScreen(const std::string&) override {}
  bool IsBackButtonLocked() const override { return false; }
  void LockBackButton(const void*) override {}
  void UnlockBackButton(const void*) override {}
  void PushBackButtonAction(BackKeyAction action) override { backActions.push_back(std::move(action)); }
  void PopBackButtonAction(const BackKeyAction& action) override {
    auto found = std::find(backActions.begin(), backActions.end(), action);
    if (found != backActions.end()) backActions.erase(found);
  }
  void CallBackKeyAction() override {
    if (!backActions.empty()) backActions.back().run();
  }
  Engine::Task<bool> GetScreenClosePromise(const std::string&) override { return Engine::Tasks::FromResult(true); }
  bool IsInTransition() const override { return pending_.has_value(); }
  Engine::Task<void> ReloadScreen() override { return Begin("reload"); }
  const std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr>& GetScreenConfigsHistory() const override { return history_; }
  std::shared_ptr<const BrannicGames::ScreenFlow::SceneStackManagerConfig> GetManagerConfig() const override {
    return nullptr;
  }
  void LockScreenFlow(const void*) override {}
  void UnlockScreenFlow(const void*) override {}
  bool IsFlowLocked() const override { return false; }

 private:
  Engine::Task<void> Begin(std::string call) {
    calls.push_back(std::move(call));
    pending_.emplace();
    return pending_->GetTask();
  }

  std::optional<Engine::TaskCompletionSource<void>> pending_;
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> history_;
  Engine::Event<> unloading_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> screenPush_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> popupPush_;
  Engine::Event<> screenPop_;
  Engine::Event<> popupPop_;
};

// The hub with the panels it is told to have.
class FakeHub final : public IHubSubScreensController {
 public:
  std::set<std::string> panels;
  std::vector<std::string> opened;

  bool IsSubScreenMapped(const std::string& name) const override { return panels.count(name) > 0; }
  bool IsSubScreenAvailable(const std::string& name) const override { return panels.count(name) > 0; }
  Engine::Task<void> OpenScreen(const std::string& name) override {
    opened.push_back(name);
    return Engine::Tasks::CompletedTask();
  }
};

}  // namespace Vantorel::Testing::ViewsTest
