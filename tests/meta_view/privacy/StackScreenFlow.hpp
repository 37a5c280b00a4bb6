#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/screen_flow/ScreenFlowStub.hpp"

namespace Vantorel::Testing::PrivacyViews {

// A screen flow without scenes: a current screen and a stack of popup names that every push and
// pop changes at once, recording what was asked of it ("push popup PausePopup", "pop popup
// PrivacyPolicyGDPR", "remove popup PrivacyPolicyGDPR", "push HubScreen"). The popups' own scenes
// are loaded by the tests.
class StackScreenFlow final : public ScreenFlowStub {
 public:
  std::vector<std::string> calls;
  std::string screen = "GameplayScreen";
  std::vector<std::string> popups;

  std::string GetCurrentScreenName() override { return screen; }
  std::optional<std::string> GetTopPopupName() const override {
    if (popups.empty()) return std::nullopt;
    return popups.back();
  }
  std::string GetPopupNameAtIndex(int index) const override {
    return index >= 0 && index < GetPopupCount() ? popups[static_cast<size_t>(index)] : "";
  }
  int GetPopupCount() const override { return static_cast<int>(popups.size()); }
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
  bool IsInTransition() const override { return false; }
  Engine::Task<void> ReloadScreen() override {
    calls.push_back("reload");
    return Engine::Tasks::CompletedTask();
  }
};

}  // namespace Vantorel::Testing::PrivacyViews
