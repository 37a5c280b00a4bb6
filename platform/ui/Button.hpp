#pragma once

#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace Engine {

class FieldReader;

// Raises onClick when clicked while interactable (see Selectable).
//
//   {"$type": "Button", "interactable": true,
//    "onClick": [{"target": 7, "component": "Shop", "operation": "Open"}]}
class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;

  UiEvent<>& onClick() { return onClick_; }
  const UiEvent<>& onClick() const { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;

  void Deserialize(const FieldReader& fields) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace Engine
