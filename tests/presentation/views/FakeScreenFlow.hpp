#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.hpp"
#include "tests/support/screen_flow/FakeHub.hpp"
#include "tests/support/screen_flow/ScreenFlowStub.hpp"

namespace Vantorel::Testing::ViewsTest {

using Testing::FakeHub;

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

}  // namespace Vantorel::Testing::ViewsTest
