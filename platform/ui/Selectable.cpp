/*
 * Works out afresh on each call whether a control may react, so a change in any condition shows at
 * once.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace Engine {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

void Selectable::ReadSelectableFields(const FieldReader& fields) { fields.Read("interactable", interactable_); }

}  // namespace Engine
