#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/UiElementState.hpp"

namespace Engine {

class FieldReader;
class GameObject;

// Fades and locks a whole subtree: its alpha multiplies into every graphic below, and when it
// is not interactable (or does not block raycasts) nothing below is, whatever the elements say.
// With ignoreParentGroups the groups above it stop counting for its subtree.
//
//   {"$type": "CanvasGroup", "alpha": 0.5, "interactable": true, "blocksRaycasts": true}
class CanvasGroup final : public Behaviour {
 public:
  CanvasGroup() = default;

  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // What the state of an element above this group becomes below it.
  UiElementState ApplyTo(UiElementState state) const;

  // The alpha, interactable and blocksRaycasts flags the enabled groups on the object and its
  // parents give it (all 1 / true without groups).
  static UiElementState StateOf(const GameObject& object);

  void Deserialize(const FieldReader& fields) override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
