#pragma once

#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace Engine {

class FieldReader;
class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it while interactable; onValueChanged(isOn) follows every
// change of the value (not a set to the same value). In a group, turning it on turns the
// others off. Its graphic (a check mark) is shown only while it is on.
//
//   {"$type": "Toggle", "isOn": true, "group": {"$id": 4}, "graphic": {"$id": 9},
//    "onValueChanged": [...]}
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  // Sets it and notifies when it changes; in a group without allowSwitchOff the last toggle
  // on stays on.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  void SetGraphic(Graphic* graphic);

  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void ShowGraphic() const;

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace Engine
