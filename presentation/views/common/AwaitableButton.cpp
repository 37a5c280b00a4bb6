/*
 * Runs a button's awaitable handlers on a tap and drops further taps while the awaited task is
 * pending. The click listener added in Awake leads to RunButtonAction, which starts the handlers
 * and passes one task to RunSteps. That awaits the task, lowers isAwaiting_ and passes a failure
 * on.
 */
#include "presentation/views/common/AwaitableButton.hpp"

#include <algorithm>

namespace Vantorel::View::Common {

Engine::Subscription AwaitableButton::AddOnButtonClick(ButtonAction action) {
  // The rising id gives every added handler its own key, so one action added twice can be removed
  // one at a time.
  Engine::HandlerKey key = Engine::HandlerKey::FromOwner(this, nextHandlerId_++);
  handlers_.emplace_back(key, std::move(action));
  return Engine::Subscription{key};
}

bool AwaitableButton::RemoveOnButtonClick(const Engine::Subscription& subscription) {
  auto found = std::find_if(handlers_.begin(), handlers_.end(),
                            [&](const auto& handler) { return handler.first == subscription.key; });
  if (found == handlers_.end()) return false;
  handlers_.erase(found);
  return true;
}

void AwaitableButton::Awake() { onClick().AddListener(this, &AwaitableButton::OnClicked); }

void AwaitableButton::OnDestroy() { onClick().RemoveListener(this, &AwaitableButton::OnClicked); }

void AwaitableButton::OnClicked() { RunButtonAction().Forget(); }

Engine::Task<void> AwaitableButton::RunButtonAction() {
  if (isAwaiting_ || handlers_.empty()) return Engine::Tasks::CompletedTask();
  isAwaiting_ = true;
  Engine::Task<void> action;
  try {
    // The loop runs over a copy, so a handler that adds or removes handlers does not invalidate
    // it.
    auto snapshot = handlers_;
    for (auto& [key, handler] : snapshot) action = handler();
  } catch (...) {
    // A handler that throws before it returns a task ends the loop; its exception becomes a failed
    // task, so RunSteps still clears the flag.
    action = Engine::Tasks::FromException(std::current_exception());
  }
  return RunSteps(Engine::Ref<AwaitableButton>(this), std::move(action));
}

Engine::Task<void> AwaitableButton::RunSteps(Engine::Ref<AwaitableButton> self, Engine::Task<void> action) {
  std::exception_ptr failure;
  try {
    co_await action;
  } catch (...) {
    failure = std::current_exception();
  }
  // The button may be destroyed during the await, so the flag is written only through a live Ref.
  if (self) self->isAwaiting_ = false;
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Vantorel::View::Common
