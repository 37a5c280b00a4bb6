#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"

namespace Vantorel::Testing::MetaScreens {

// A screen flow reduced to its stack: one current screen and the popups over it, changed at once
// by every request, which is also recorded ("push popup PausePopup", "pop popup", "push HubScreen").
class ScreenStackFake final : public BrannicGames::ScreenFlow::IScreenFlowController {
 public:
  std::string currentScreen = "HubScreen";
  std::vector<std::string> popups;
  std::vector<std::string> calls;

  Engine::Event<>& OnUnloadingLoadingScene() override { return unloading_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnScreenPush() override { return screenPush_; }
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&>& OnPopupPush() override { return popupPush_; }
  Engine::Event<>& OnScreenPop() override { return screenPop_; }
  Engine::Event<>& OnPopupPop() override { return popupPop_; }
  void LogOpenedPopups() const override {}
  std::string GetCurrentScreenName() override { return currentScreen; }
  std::optional<std::string> GetPreviousScreenName() const override { return std::nullopt; }
  std::optional<std::string> GetTopPopupName() const override {
    if (popups.empty()) return std::nullopt;
    return popups.back();
  }
  std::string GetPopupNameAtIndex(int index) const override { return popups.at(static_cast<size_t>(index)); }
  int GetPopupCount() const override { return static_cast<int>(popups.size()); }
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> GetCurrentOpenScreens() const override { return {}; }
  Engine::Task<void> PushPopup(std::string popupName) override {
    calls.push_back("push popup " + popupName);
    popups.push_back(popupName);
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> PopTopPopup() override {
    calls.push_back("pop popup");
    if (!popups.empty()) popups.pop_back();
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> RemovePopupAtIndex(int index) override {
    calls.push_back("remove popup " + std::to_string(index));
    popups.erase(popups.begin() + index);
    return Engine::Tasks::CompletedTask();
  }
  // Popup names stack like popups, as their screen configurations say; any other name replaces
  // the screen and closes the popups.
  Engine::Task<void> PushScreen(std::string screenName) override {
    calls.push_back("push " + screenName);
    if (std::find(popupNames.begin(), popupNames.end(), screenName) != popupNames.end()) {
      popups.push_back(screenName);
    } else {
      currentScreen = screenName;
      popups.clear();
    }
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> PopScreen() override {
    calls.push_back("pop screen");
    return Engine::Tasks::CompletedTask();
  }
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

  std::vector<BackKeyAction> backActions;
  std::vector<std::string> popupNames = {"PrivacyPolicyGDPR", "PausePopup", "SettingsPopup"};

 private:
  std::vector<BrannicGames::ScreenFlow::ScreenConfigPtr> history_;
  Engine::Event<> unloading_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> screenPush_;
  Engine::Event<const BrannicGames::ScreenFlow::ScreenConfigPtr&> popupPush_;
  Engine::Event<> screenPop_;
  Engine::Event<> popupPop_;
};

// The hub's switcher: its panels and the one shown; switching records "panel <name>". The hub
// counts as shown (its panels available to buttons) only when the test says so.
class HubPanelsFake final : public IHubSubScreensController, public IHubCurrentPanel {
 public:
  std::optional<std::string> currentPanel;
  std::vector<std::string> calls;
  bool hubShown = false;
  // A record shared with other fakes, to see the order of everything asked.
  std::vector<std::string>* alsoRecordTo = nullptr;

  bool IsSubScreenMapped(const std::string& name) const override {
    return name == "HubScreen" || name == "StageSelectScreen" || name == "CardInventoryScreen" ||
           name == "UnitsGachaScreen" || name == "StoreScreen" || name == "PlayerBaseScreen";
  }
  bool IsSubScreenAvailable(const std::string& name) const override {
    return hubShown && (name == "HubScreen" || name == "StageSelectScreen" || name == "CardInventoryScreen" ||
           name == "UnitsGachaScreen");
  }
  Engine::Task<void> OpenScreen(const std::string& name) override {
    calls.push_back("panel " + name);
    if (alsoRecordTo) alsoRecordTo->push_back("panel " + name);
    currentPanel = name;
    return Engine::Tasks::CompletedTask();
  }
  std::optional<std::string> GetCurrentScreen() const override { return currentPanel; }
};

}  // namespace Vantorel::Testing::MetaScreens
