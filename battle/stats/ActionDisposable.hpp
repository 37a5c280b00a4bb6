#pragma once

#include <functional>
#include <utility>

namespace Mirefield::RolePlay::Attributes {

// A subscription handle: Dispose runs its action (once). Dropping the handle without Dispose
// leaves the subscription in place, for listeners meant to live as long as the value.
class ActionDisposable {
 public:
  ActionDisposable() = default;
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

  void Dispose() {
    if (!action_) return;
    auto action = std::move(action_);
    action_ = nullptr;
    action();
  }

 private:
  std::function<void()> action_;
};

}  // namespace Mirefield::RolePlay::Attributes
