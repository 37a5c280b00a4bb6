/*
 * Works out where a list's content must sit to show a given child, and moves it there. The
 * position comes from the viewport's and the child's local positions alone.
 */
#include "presentation/views/helpers/ScrollRectExtensions.hpp"

#include <stdexcept>

namespace Vantorel::View::Common {

// Our layout is worked out whenever a position is read, so there is nothing to force first.
Engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const Engine::ScrollRect& scroll,
                                                                            const Engine::RectTransform& child) {
  // Without a viewport its position counts as (0, 0). A viewport at (0, -10) and a child at (30,
  // -200) give (-30, 210).
  const Engine::RectTransform* viewport = scroll.viewport();
  Engine::Vector2 v = viewport ? viewport->localPosition() : Engine::Vector2{0, 0};
  Engine::Vector2 c = child.localPosition();
  return {-(v.x + c.x), -(v.y + c.y)};
}

void ScrollRectExtensions::SetChildRectInTheMiddle(Engine::ScrollRect& scroll, const Engine::RectTransform& child,
                                                   std::optional<Engine::Vector2> offset) {
  Engine::RectTransform* content = scroll.content();
  if (!content) throw std::logic_error("The scroll list '" + scroll.name() + "' has no content to move");
  Engine::Vector2 p = GetSnapToPositionToBringChildIntoView(scroll, child);
  Engine::Vector2 o = offset.value_or(Engine::Vector2{0, 0});
  // Replaces the old position instead of adding to it, so repeating the call doesn't drift.
  content->SetLocalPosition({p.x + o.x, p.y + o.y});
}

}  // namespace Vantorel::View::Common
