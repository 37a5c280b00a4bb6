#pragma once

#include "platform/core/Behaviour.hpp"

namespace Engine {

class FieldReader;

// A control the player can use (button, toggle, slider): it reacts only while it is
// interactable itself, enabled on an active object, and every canvas group above lets it.
class Selectable : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;

 protected:
  Selectable() = default;
  void ReadSelectableFields(const FieldReader& fields);

 private:
  bool interactable_ = true;
};

}  // namespace Engine
