#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {

class FieldReader;
class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off. Without
// allowSwitchOff the one that is on cannot be turned off, so exactly one stays on once any is.
//
//   {"$type": "ToggleGroup", "allowSwitchOff": false}
class ToggleGroup final : public Behaviour {
 public:
  ToggleGroup() = default;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  bool AnyTogglesOn() const;
  // The toggles of the group that are on (at most one, unless set without the group).
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle off (with notification) when switching off is allowed.
  void SetAllTogglesOff(bool sendCallback = true);

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Called by a toggle of the group that turned on: the others turn off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback);

  void Deserialize(const FieldReader& fields) override;

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace Engine
