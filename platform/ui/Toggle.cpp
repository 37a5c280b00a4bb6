/*
 * Keeps a toggle's value, its graphic and its group in step. A toggle registers with its group
 * while it is active and enabled, and unregisters when disabled or destroyed. When one turns on,
 * the group writes the others' state directly instead of going through Set().
 */
#include "platform/ui/Toggle.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace Engine {

Toggle::~Toggle() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle only remembers the group and registers later, in OnEnable().
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    // The newcomer wins: if it is on, the toggles already on in the group go off.
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::Set(bool value, bool sendCallback) {
  ToggleGroup* group = group_.Get();
  const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
  if (!value && isOn_ && grouped && !group->allowSwitchOff()) {
    auto on = group->ActiveToggles();
    // If another toggle is on as well, this one may still go off.
    if (on.size() == 1 && on.front() == this) return;  // the last one on stays on
  }
  if (isOn_ == value) return;
  isOn_ = value;
  ShowGraphic();
  // The value is stored before the others are told. With A on and B clicked, A's listeners hear
  // false first, then B's hear true, and both already see B on.
  if (isOn_ && grouped) group->NotifyToggleOn(this, sendCallback);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() const {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(this);
    // The others' listeners are notified, but this toggle's are not, as its own value did not
    // change.
    if (isOn_) group->NotifyToggleOn(this, true);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::Deserialize(const FieldReader& fields) {
  ReadSelectableFields(fields);
  // Only stores the value; the graphic and the group catch up in OnEnable().
  fields.Read("isOn", isOn_);
  fields.Read("group", group_);
  fields.Read("graphic", graphic_);
  fields.Read("onValueChanged", onValueChanged_.wired());
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->isOn()) on.push_back(toggle.Get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  if (!allowSwitchOff_) return;
  // ActiveToggles() returns a separate list, so a listener that registers or unregisters toggles
  // does not disturb this loop.
  for (Toggle* toggle : ActiveToggles()) toggle->Set(false, sendCallback);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle is gone are dropped along with the given one.
  std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* other : ActiveToggles()) {
    if (other == toggle) continue;
    // Off straight away: the group's rule, not the one-must-stay-on rule, applies here.
    other->isOn_ = false;
    other->ShowGraphic();
    if (sendCallback) other->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::Deserialize(const FieldReader& fields) { fields.Read("allowSwitchOff", allowSwitchOff_); }

}  // namespace Engine
