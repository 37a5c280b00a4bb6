#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {

// Guards a button: it stays off until the game's services have started, a tap switches it off
// and runs the action when the availability condition holds, and it comes on again once the
// cool-down condition holds (checked once per frame). Shared, because the button's listener and
// the waits keep it alive as long as they need it.
class UIButtonWrapper : public std::enable_shared_from_this<UIButtonWrapper> {
 public:
  using Condition = std::function<bool()>;

  static std::shared_ptr<UIButtonWrapper> Create() { return std::shared_ptr<UIButtonWrapper>(new UIButtonWrapper()); }

  // Adds one more click listener to the button each time: callers that set the same button up
  // again call ResetButton first.
  void SetupButton(Engine::Button* uiButton, std::function<void()> clickCallback, Condition buttonAvailabilityCondition = {},
                   Condition buttonCooldownCondition = {});
  // Removes every listener code added to the button's click event.
  void ResetButton();

  // False without a button; writes without one are ignored.
  bool Interactable() const;
  void SetInteractable(bool value);
  Engine::Button* uiButton() const { return uiButton_.Get(); }

 private:
  UIButtonWrapper() = default;
  static Engine::Task<void> OpenAfterStartUp(std::shared_ptr<UIButtonWrapper> self);
  static Engine::Task<void> OpenAfterCooldown(std::shared_ptr<UIButtonWrapper> self, Condition cooldown);
  void OnClick(const std::function<void()>& clickCallback, const Condition& availability, const Condition& cooldown);

  Engine::Ref<Engine::Button> uiButton_;
};

}  // namespace Vantorel::View::Common
