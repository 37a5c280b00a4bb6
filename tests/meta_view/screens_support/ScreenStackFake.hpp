#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "tests/support/screen_flow/ScreenFlowStub.hpp"

namespace Vantorel::Testing::MetaScreens {

// A screen flow reduced to its stack: one current screen and the popups over it, changed at once
// by every request, which is also recorded ("push popup PausePopup", "pop popup", "push HubScreen").
class ScreenStackFake final : public ScreenFlowStub {
 public:
  std::string currentScreen = "HubScreen";
  std::vector<std::string> popups;
  std::vector<std::string> calls;
  // The names that stack as popups when pushed as screens, as their screen configurations say.
  std::vector<std::string> popupNames = {"PrivacyPolicyGDPR", "PausePopup", "SettingsPopup"};

  std::string GetCurrentScreenName() override { return currentScreen; }
  std::optional<std::string> GetTopPopupName() const override {
    if (popups.empty()) return std::nullopt;
    return popups.back();
  }
  std::string GetPopupNameAtIndex(int index) const override { return popups.at(static_cast<size_t>(index)); }
  int GetPopupCount() const override { return static_cast<int>(popups.size()); }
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
  // Any other name replaces the screen and closes the popups.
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
