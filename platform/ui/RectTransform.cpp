/*
 * Turns anchors, pivot, offset and size into a local rectangle and a screen position by walking up
 * the parents to the root canvas. Sizes come from rect(), positions from Frame(), and the corners
 * and screen rectangle combine the two. While a FrozenLayout is in force on the thread, both
 * results are kept per element under its number, so a value read once in that span does not follow
 * later changes until it ends.
 */
#include "platform/ui/RectTransform.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Canvas.hpp"

namespace Engine {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A canvas whose object has no rect transform above it spans the whole of its pixel rect.
Canvas* RootCanvasOn(const RectTransform& rect) {
  if (rect.parentRect()) return nullptr;
  return rect.gameObject().CachedComponent<Canvas>();
}

// The number of the FrozenLayout in force on this thread, 0 outside one.
thread_local std::uint64_t frozenStamp = 0;
// Only ever counts up, so results kept from an earlier freeze can't match a later one; the first
// number is 1, which leaves 0 free for "none".
thread_local std::uint64_t lastStamp = 0;

}  // namespace

// A nested freeze keeps the number already in force and so shares its cached results; only the
// outermost one starts and ends it.
RectTransform::FrozenLayout::FrozenLayout() : outermost_(frozenStamp == 0) {
  if (outermost_) frozenStamp = ++lastStamp;
}

RectTransform::FrozenLayout::~FrozenLayout() {
  if (outermost_) frozenStamp = 0;
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->CachedComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

// The pivot picks the point between the anchors. With a parent 800 wide whose left edge is at -400
// and anchors 0 to 1, a pivot of 0.5 gives x = 0 and a pivot of 0 gives -400.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                 anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parent.min() + Scale({parent.width, parent.height}, anchor);
}

Rect RectTransform::rect() const {
  if (frozenStamp != 0 && rectStamp_ == frozenStamp) return cachedRect_;
  Vector2 size;
  if (Canvas* canvas = RootCanvasOn(*this)) {
    size = canvas->canvasSize();
  } else {
    Rect parent = ParentRect();
    // For a parent 800 wide, anchors 0 to 1 and a sizeDelta of -80, the width is 720; a centred
    // pivot then puts the left edge at -360.
    size = Scale({parent.width, parent.height}, anchorMax_ - anchorMin_) + sizeDelta_;
  }
  Rect result{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  if (frozenStamp != 0) {
    cachedRect_ = result;
    rectStamp_ = frozenStamp;
  }
  return result;
}

// Solves the size formula of rect() for sizeDelta, so it depends on the parent's present size. On
// a root canvas's element it has no visible effect, because rect() takes the canvas size there.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect parent = ParentRect();
  if (axis == Axis::Horizontal) {
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
}

Vector2 RectTransform::localPosition() const { return AnchorReference(ParentRect()) + anchoredPosition_; }

void RectTransform::SetLocalPosition(Vector2 position) {
  anchoredPosition_ = position - AnchorReference(ParentRect());
}

RectTransform::ScreenFrame RectTransform::Frame() const {
  if (frozenStamp != 0 && frameStamp_ == frozenStamp) return cachedFrame_;
  ScreenFrame result = ComputeFrame();
  if (frozenStamp != 0) {
    cachedFrame_ = result;
    frameStamp_ = frozenStamp;
  }
  return result;
}

RectTransform::ScreenFrame RectTransform::ComputeFrame() const {
  Vector3 localScale = transform().localScale();
  Vector2 ownScale{localScale.x, localScale.y};
  if (Canvas* canvas = RootCanvasOn(*this)) {
    Rect pixels = canvas->pixelRect();
    float factor = canvas->scaleFactor();
    return {pixels.min() + Scale({pixels.width, pixels.height}, pivot_), ownScale * factor};
  }
  RectTransform* parent = parentRect();
  if (!parent) return {localPosition(), ownScale};
  // Going through the parent's Frame() rather than ComputeFrame() lets siblings share the cached
  // result during a freeze.
  ScreenFrame above = parent->Frame();
  // With the parent's pivot at pixel 960 and a scale of 2, a local x of 10 lands at pixel 980.
  return {above.origin + Scale(above.scale, localPosition()), Scale(above.scale, ownScale)};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  ScreenFrame frame = Frame();
  Rect local = rect();
  auto toScreen = [&](Vector2 point) { return frame.origin + Scale(frame.scale, point); };
  return {toScreen({local.xMin(), local.yMin()}), toScreen({local.xMax(), local.yMin()}),
          toScreen({local.xMax(), local.yMax()}), toScreen({local.xMin(), local.yMax()})};
}

Rect RectTransform::ScreenRect() const {
  auto corners = GetWorldCorners();
  // A negative scale mirrors the element; its screen rectangle is the same either way.
  float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
  float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
  return Rect{left, bottom, right - left, top - bottom};
}

void RectTransform::Deserialize(const FieldReader& fields) {
  fields.Read("anchorMin", anchorMin_);
  fields.Read("anchorMax", anchorMax_);
  fields.Read("pivot", pivot_);
  fields.Read("anchoredPosition", anchoredPosition_);
  fields.Read("sizeDelta", sizeDelta_);
}

}  // namespace Engine
