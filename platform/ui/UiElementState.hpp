#pragma once

#include <optional>

#include "platform/core/Rect.hpp"

namespace Engine {

// What the canvas groups and scroll views above an element make of it while a canvas walks
// its tree: the alpha it is drawn with, whether it may be hit and used, where it is cut off,
// and its place in the canvas's drawing order.
struct UiElementState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen pixels
  int depth = 0;
};

// The part of `a` inside `b` (empty, not negative, when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace Engine
