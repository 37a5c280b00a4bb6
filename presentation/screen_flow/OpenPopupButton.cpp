/*
 * Ties the click of the button on the same object to Open() between Awake and OnDestroy.
 */
#include "presentation/screen_flow/OpenPopupButton.hpp"

#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel {

void OpenPopupButton::Awake() {
  button = GetComponent<Engine::Button>();
  if (!button) return;
  clickSubscription_ = button->onClick().AddListener([this] { Engine::Async::Forget(Open()); });
}

void OpenPopupButton::OnDestroy() {
  // Null when Awake found no button, and then nothing was subscribed.
  if (Engine::Button* own = button.Get()) own->onClick().RemoveListener(clickSubscription_);
}

}  // namespace Vantorel
