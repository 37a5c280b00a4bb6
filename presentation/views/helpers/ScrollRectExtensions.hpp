#pragma once

#include <optional>

#include "platform/core/Vector.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace Vantorel::View::Common {

// Scrolling a list so that one of its children is in view.
class ScrollRectExtensions {
 public:
  // The content position that brings the child to the viewport's origin.
  static Engine::Vector2 GetSnapToPositionToBringChildIntoView(const Engine::ScrollRect& scroll,
                                                               const Engine::RectTransform& child);
  // Moves the content there, shifted by the offset when one is given.
  static void SetChildRectInTheMiddle(Engine::ScrollRect& scroll, const Engine::RectTransform& child,
                                      std::optional<Engine::Vector2> offset = std::nullopt);
};

}  // namespace Vantorel::View::Common
