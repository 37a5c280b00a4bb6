/*
 * Measures content and viewport as screen rectangles, converts both to viewport units, and shifts
 * the content's anchoredPosition by the difference wanted. ExtentOn does the measuring and
 * MoveContent is the one place that writes the position; the normalised position, centring and
 * dragging are built on these two. Nothing is cached, so each call sees the current layout, and
 * axis 0 is x and axis 1 is y throughout.
 */
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Engine {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* view = viewport_.Get()) return view;
  return GetComponent<RectTransform>();
}

// Returns false, leaving the output unset, without a content or viewport or when the viewport's
// scale is 0 on that axis; callers must check before using the extents.
bool ScrollRect::ExtentOn(int axis, Extent& out) const {
  RectTransform* content = content_.Get();
  RectTransform* view = viewport();
  if (!content || !view) return false;
  // Through screen pixels, so that the content need not be a direct child of the viewport.
  const Rect contentPixels = content->ScreenRect();
  const Rect viewPixels = view->ScreenRect();
  // The absolute value keeps sizes positive under a mirroring scale and matches ScreenRect, whose
  // sides are already put in order.
  const float scale = std::abs(Along(view->ScreenScale(), axis));
  if (scale <= 0) return false;
  out.contentMin = Along(contentPixels.min(), axis) / scale;
  out.contentSize = (axis == 0 ? contentPixels.width : contentPixels.height) / scale;
  out.viewMin = Along(viewPixels.min(), axis) / scale;
  out.viewSize = (axis == 0 ? viewPixels.width : viewPixels.height) / scale;
  return true;
}

float ScrollRect::NormalizedOn(int axis) const {
  Extent e{};
  if (!ExtentOn(axis, e) || e.contentSize <= e.viewSize) return 0.0f;
  // With the viewport at 0 and 300 wide, and content 1000 wide starting at -350, this is 350 / 700
  // = 0.5. The early return keeps the divisor above zero.
  return (e.viewMin - e.contentMin) / (e.contentSize - e.viewSize);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
  Extent e{};
  // A NaN or infinite value would end up in the content's position and spoil later measurements
  // too, so it is ignored.
  if (!std::isfinite(value) || !ExtentOn(axis, e) || e.contentSize <= e.viewSize) return;
  const float wantedMin = e.viewMin - value * (e.contentSize - e.viewSize);
  MoveContent(axis, wantedMin - e.contentMin);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

void ScrollRect::MoveContent(int axis, float delta) {
  RectTransform* content = content_.Get();
  if (!content || delta == 0) return;
  // The delta is in viewport units; the content's parent may scale it differently.
  RectTransform* view = viewport();
  float toParent = 1.0f;
  if (RectTransform* parent = content->parentRect(); parent && view) {
    float parentScale = std::abs(Along(parent->ScreenScale(), axis));
    // At a viewport scale of 2 and a parent scale of 4, a delta of 10 covers 20 pixels, which is 5
    // of the parent's units.
    if (parentScale > 0) toParent = std::abs(Along(view->ScreenScale(), axis)) / parentScale;
  }
  Vector2 position = content->anchoredPosition();
  (axis == 0 ? position.x : position.y) += delta * toParent;
  content->SetAnchoredPosition(position);
}

void ScrollRect::CenterOn(const RectTransform& child) {
  RectTransform* view = viewport();
  if (!view) return;
  // Both centres are read before anything moves. Moving along one axis leaves the other coordinate
  // alone, so they stay valid for the second pass.
  const Vector2 childCentre = child.ScreenRect().center();
  const Vector2 viewCentre = view->ScreenRect().center();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    const float scale = std::abs(Along(view->ScreenScale(), axis));
    if (scale > 0) MoveContent(axis, (Along(viewCentre, axis) - Along(childCentre, axis)) / scale);
  }
}

const GameObject* ScrollRect::ClippedObject() const {
  if (!isActiveAndEnabled()) return nullptr;
  RectTransform* content = content_.Get();
  return content ? &content->gameObject() : nullptr;
}

Rect ScrollRect::ClipRect() const {
  RectTransform* view = viewport();
  return view ? view->ScreenRect() : Rect{};
}

// The pointer's delta is in screen pixels and is divided by the viewport's scale to match the
// extents. Content that fits the viewport on an axis does not move along it.
void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled()) return;
  RectTransform* view = viewport();
  if (!view) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    Extent e{};
    const float scale = std::abs(Along(view->ScreenScale(), axis));
    if (scale <= 0 || !ExtentOn(axis, e) || e.contentSize <= e.viewSize) continue;
    // Kept within bounds: the content's edges never come inside the viewport's.
    const float lowest = std::min(e.viewMin + e.viewSize - e.contentSize, e.viewMin);
    // With a viewport from 0 to 300 and content 1000 wide, the content's left edge stays between
    // -700 and 0. From -650, a drag of -80 asks for -730, is held at -700, and so moves the
    // content by -50.
    const float wanted = std::clamp(e.contentMin + Along(eventData.delta, axis) / scale, lowest, e.viewMin);
    MoveContent(axis, wanted - e.contentMin);
  }
}

void ScrollRect::Deserialize(const FieldReader& fields) {
  fields.Read("content", content_);
  fields.Read("viewport", viewport_);
  fields.Read("horizontal", horizontal_);
  fields.Read("vertical", vertical_);
}

}  // namespace Engine
