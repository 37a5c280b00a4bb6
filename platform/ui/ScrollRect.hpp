#pragma once

#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/IClipper.hpp"
#include "platform/core/Behaviour.hpp"

namespace Engine {

class FieldReader;
class RectTransform;

// A view onto content larger than it: the content (a child of the viewport) moves inside the
// viewport, along the axes that are enabled, and is drawn and hit only inside it. Dragging
// moves the content with the pointer, kept within its bounds. The normalised position is 0 at
// the left / bottom and 1 at the right / top of the content; on an axis where the content is
// not larger than the viewport it reads 0 and setting it does nothing.
//
//   {"$type": "ScrollRect", "content": {"$id": 5}, "viewport": {"$id": 4},
//    "horizontal": false, "vertical": true}
class ScrollRect final : public Behaviour, public IClipper, public IDragHandler {
 public:
  ScrollRect() = default;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport, or the scroll view's own rect transform without one.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
  float verticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

  // Moves the content so that the child's centre sits at the viewport's centre along the
  // enabled axes (not kept within the bounds: the first and last child can be centred too).
  void CenterOn(const RectTransform& child);

  // IClipper: the content is cut to the viewport.
  const GameObject* ClippedObject() const override;
  Rect ClipRect() const override;

  void OnDrag(PointerEventData& eventData) override;
  void Deserialize(const FieldReader& fields) override;

 private:
  // The content's and the viewport's extent on an axis, in the viewport's local units.
  struct Extent {
    float contentMin, contentSize, viewMin, viewSize;
  };
  bool ExtentOn(int axis, Extent& out) const;
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value);
  void MoveContent(int axis, float delta);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace Engine
