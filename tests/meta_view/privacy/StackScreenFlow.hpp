#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::Testing::PrivacyViews {

// A screen flow without scenes: a current screen and a stack of popup names that every push and
// pop changes at once, recording what was asked of it ("push popup PausePopup", "pop popup
// PrivacyPolicyGDPR", "remove popup PrivacyPolicyGDPR", "push HubScreen"). The popups' own scenes
// are loaded by the tests.
class StackScreenFlow final : public BrannicGames::ScreenFlow::IScreenFlowController {
 public:
  using ScreenConfigPtr = BrannicGames::ScreenFlow::ScreenConfigPtr;

  std::vector<std::string> calls;
  std::string screen = "GameplayScreen";
  std::vector<std::string> popups;
  std::vector<BackKeyAction> backActions;

  Engine::Event<>& OnUnloadingLoadingScene() override { return unloading_; }
  Engine::Event<const ScreenConfigPtr&>& OnScreenPush() override { return screenPush_; }
  Engine::Event<const ScreenConfigPtr&>& OnPopupPush() override { return popupPush_; }
  Engine::Event<>& OnScreenPop() override { return screenPop_; }
  Engine::Event<>& OnPopupPop() override { return popupPop_; }
  void LogOpenedPopups() const override {}
  std::string GetCurrentScreenName() override { return screen; }
  std::optional<std::string> GetPreviousScreenName() const override { return std::nullopt; }
  std::optional<std::string> GetTopPopupName() const override {
    if (popups.empty()) return std::nullopt;
    return popups.back();
  }
  std::string GetPopupNameAtIndex(int index) const override {
    return index >= 0 && index < GetPopupCount() ? popups[static_cast<size_t>(index)] : "";
  }
  int GetPopupCount() const override { return static_cast<int>(popups.size()); }
  std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const override { return {}; }
  Engine::Task<void> PushPopup(std::string popupName) override {
    calls.push_back("push popup " + popupName);
    popups.push_back(std::move(popupName));
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> PopTopPopup() override {
    calls.push_back("pop popup " + GetTopPopupName().value_or("none"));
    if (!popups.empty()) popups.pop_back();
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> RemovePopupAtIndex(int index) override {
    calls.push_back("remove popup " + GetPopupNameAtIndex(index));
    popups.erase(popups.begin() + index);
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> PushScreen(std::string screenName) override {
    calls.push_back("push " + screenName);
    screen = std::move(screenName);
    popups.clear();
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> PopScreen() override {
    calls.push_back("pop screen");
    return Engine::Tasks::CompletedTask();
  }
  void RegisterScreen(ScreenConfigPtr) override {}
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
  bool IsInTransition() const override { return false; }
  Engine::Task<void> ReloadScreen() override {
    calls.push_back("reload");
    return Engine::Tasks::CompletedTask();
  }
  const std::vector<ScreenConfigPtr>& GetScreenConfigsHistory() const override { return history_; }
  std::shared_ptr<const BrannicGames::ScreenFlow::SceneStackManagerConfig> GetManagerConfig() const override {
    return nullptr;
  }
  void LockScreenFlow(const void*) override {}
  void UnlockScreenFlow(const void*) override {}
  bool IsFlowLocked() const override { return false; }

 private:
  std::vector<ScreenConfigPtr> history_;
  Engine::Event<> unloading_;
  Engine::Event<const ScreenConfigPtr&> screenPush_;
  Engine::Event<const ScreenConfigPtr&> popupPush_;
  Engine::Event<> screenPop_;
  Engine::Event<> popupPop_;
};

}  // namespace Vantorel::Testing::PrivacyViews
