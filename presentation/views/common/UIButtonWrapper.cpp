#include "presentation/views/common/UIButtonWrapper.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::View::Common {

using ServiceLocator::GameServices;

bool UIButtonWrapper::Interactable() const { return uiButton_ && uiButton_->interactable(); }

void UIButtonWrapper::SetInteractable(bool value) {
  if (uiButton_) uiButton_->SetInteractable(value);
}

void UIButtonWrapper::SetupButton(Engine::Button* uiButton, std::function<void()> clickCallback,
                                  Condition buttonAvailabilityCondition, Condition buttonCooldownCondition) {
  uiButton_ = uiButton;
  if (GameServices::IsInitialized()) {
    SetInteractable(true);
  } else {
    SetInteractable(false);
    OpenAfterStartUp(shared_from_this()).Forget();
  }
  if (!uiButton_) return;
  // The listener holds the wrapper: callers may drop theirs once the button is set up.
  auto self = shared_from_this();
  uiButton_->onClick().AddListener([self, clickCallback = std::move(clickCallback),
                                    availability = std::move(buttonAvailabilityCondition),
                                    cooldown = std::move(buttonCooldownCondition)] {
    self->OnClick(clickCallback, availability, cooldown);
  });
}

Engine::Task<void> UIButtonWrapper::OpenAfterStartUp(std::shared_ptr<UIButtonWrapper> self) {
  Engine::Task<bool> initialized = GameServices::InitializationTask();
  co_await initialized;
  self->SetInteractable(true);
}

void UIButtonWrapper::OnClick(const std::function<void()>& clickCallback, const Condition& availability,
                              const Condition& cooldown) {
  if (!Interactable()) return;
  SetInteractable(false);
  try {
    if (!availability || availability()) {
      if (clickCallback) clickCallback();
    }
  } catch (...) {
    // A failed action must not leave the button off for good: report it and cool down as usual.
    Engine::Log::Exception(std::current_exception());
  }
  Condition condition = cooldown ? cooldown : Condition([] { return true; });
  OpenAfterCooldown(shared_from_this(), std::move(condition)).Forget();
}

Engine::Task<void> UIButtonWrapper::OpenAfterCooldown(std::shared_ptr<UIButtonWrapper> self, Condition cooldown) {
  // The first check is in the next frame's update phase, never inside the tap itself.
  Engine::Task<void> nextFrame = Engine::Async::NextFrame();
  co_await nextFrame;
  Engine::Task<void> cooled = Engine::Async::WaitUntil(std::move(cooldown));
  co_await cooled;
  self->SetInteractable(true);
}

void UIButtonWrapper::ResetButton() {
  if (uiButton_) uiButton_->onClick().RemoveAllListeners();
}

}  // namespace Vantorel::View::Common
