/*
 * Sets whether a button can be pressed and gives its object the matching opacity. A null button or
 * object is ignored.
 */
#include "meta_view/cards/ButtonInteractivityLook.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace Vantorel::View::Inventory {

void SetButtonInteractivity(Engine::Button* button, bool isInteractive) {
  if (!button) return;
  button->SetInteractable(isInteractive);
  ShowAvailableLook(&button->gameObject(), isInteractive);
}

void ShowAvailableLook(Engine::GameObject* object, bool isAvailable) {
  if (!object) return;
  // The fade is optional: an object without a canvas group keeps its look.
  if (auto* group = object->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(isAvailable ? 1.0f : UnavailableButtonAlpha);
}

}  // namespace Vantorel::View::Inventory
