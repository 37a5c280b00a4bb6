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
#include "tests/support/screen_flow/ScreenFlowStub.hpp"

namespace Vantorel::Testing::ViewsTest {

// A screen flow whose transitions last until the test ends them, recording what was asked of
// it: "push Shop", "pop popup", "remove popup 0". The current screen is "HubScreen" with the
// popup "ShopPopup" open; the back-key actions form a stack.
class FakeScreenFlow final : public ScreenFlowStub {
 public:
  std::vector<std::string> calls;

  void FinishTransition() {
    auto pending = std::exchange(pending_, std::nullopt);
    if (pending) pending->SetResult();
  }

  std::string GetCurrentScreenName() override { return "HubScreen"; }
  std::optional<std::string> GetTopPopupName() const override { return "ShopPopup"; }
  std::string GetPopupNameAtIndex(int index) const override { return index == 0 ? "ShopPopup" : ""; }
  int GetPopupCount() const override { return 1; }
  Engine::Task<void> PushPopup(std::string popupName) override { return Begin("push popup " + popupName); }
  Engine::Task<void> PopTopPopup() override { return Begin("pop popup"); }
  Engine::Task<void> RemovePopupAtIndex(int index) override { return Begin("remove popup " + std::to_string(index)); }
  Engine::Task<void> PushScreen(std::string screenName) override { return Begin("push " + screenName); }
  Engine::Task<void> PopScreen() override { return Begin("pop screen"); }
  bool IsInTransition() const override { return pending_.has_value(); }
  Engine::Task<void> ReloadScreen() override { return Begin("reload"); }

 private:
  Engine::Task<void> Begin(std::string call) {
    calls.push_back(std::move(call));
    pending_.emplace();
    return pending_->GetTask();
  }

  std::optional<Engine::TaskCompletionSource<void>> pending_;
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
