/*
 * Works out how CanvasGroup alpha and flags build up on the way down a UI tree. ApplyTo folds one
 * group into the state from above, and StateOf gets the same result for a single object by
 * recursing to its topmost parent first.
 */
#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Engine {

// std::clamp would let NaN through into every multiplied alpha, so a non-finite value becomes 1.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f; }

UiElementState CanvasGroup::ApplyTo(UiElementState state) const {
  // Only these three fields change; the clip and depth from above stay. A group at 0.5 below 0.5
  // gives 0.25, or 0.5 when it ignores its parents.
  if (ignoreParentGroups_) {
    state.alpha = alpha_;
    state.interactable = interactable_;
    state.blocksRaycasts = blocksRaycasts_;
  } else {
    state.alpha *= alpha_;
    state.interactable = state.interactable && interactable_;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts_;
  }
  return state;
}

UiElementState CanvasGroup::StateOf(const GameObject& object) {
  // Applied from the top down, as the canvas does when it walks its tree.
  UiElementState state = object.parent() ? StateOf(*object.parent()) : UiElementState{};
  for (const CanvasGroup* group : object.CachedComponents<CanvasGroup>()) {
    if (group->enabled()) state = group->ApplyTo(state);
  }
  return state;
}

void CanvasGroup::Deserialize(const FieldReader& fields) {
  float alpha = alpha_;
  fields.Read("alpha", alpha);
  SetAlpha(alpha);
  fields.Read("interactable", interactable_);
  fields.Read("blocksRaycasts", blocksRaycasts_);
  fields.Read("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace Engine
