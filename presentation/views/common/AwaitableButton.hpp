#pragma once

#include <functional>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {

// The action of an awaitable button.
using ButtonAction = std::function<Engine::Task<void>()>;

// A button whose tap runs an awaitable action and ignores further taps until it has finished.
class AwaitableButton : public Engine::Button {
 public:
  // The action's handlers; with several, a tap waits for the one the last handler returned.
  Engine::Subscription AddOnButtonClick(ButtonAction action);
  bool RemoveOnButtonClick(const Engine::Subscription& subscription);
  size_t OnButtonClickCount() const { return handlers_.size(); }

  bool isAwaiting() const { return isAwaiting_; }
  // Runs the action unless one is running. A failed action still clears the running flag, so
  // the button takes taps again, and fails the returned task.
  Engine::Task<void> RunButtonAction();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> RunSteps(Engine::Ref<AwaitableButton> self, Engine::Task<void> action);
  void OnClicked();

  std::vector<std::pair<Engine::HandlerKey, ButtonAction>> handlers_;
  uint64_t nextHandlerId_ = 1;
  bool isAwaiting_ = false;
};

}  // namespace Vantorel::View::Common
