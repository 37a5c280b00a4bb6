/*
 * Turns a pointer click into onClick_, dropping it silently while the button is not interactable.
 */
#include "platform/ui/Button.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

void Button::Deserialize(const FieldReader& fields) {
  ReadSelectableFields(fields);
  fields.Read("onClick", onClick_.wired());
}

}  // namespace Engine
