#include "meta_view/cards/ButtonInteractivityLook.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace Vantorel::View::Inventory {

void SetButtonInteractivity(Engine::Button* button, bool isInteractive) {
  if (!button) return;
  button->SetInteractable(isInteractive);
  if (auto* group = button->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(isInteractive ? 1.0f : UnavailableButtonAlpha);
}

}  // namespace Vantorel::View::Inventory
