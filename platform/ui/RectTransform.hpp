#pragma once

#include <cstdint>

#include <array>

#include "platform/core/Component.hpp"
#include "platform/core/Rect.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class FieldReader;

// The box of a UI element inside its parent's box, beside the object's Transform. The anchors
// are fractions of the parent's rectangle (equal anchors pin a point, different ones stretch);
// the pivot is the fraction of the element's own rectangle that sits at the anchor point plus
// anchoredPosition; sizeDelta is what the element adds to the distance between its anchors.
// Units are canvas units (screen pixels divided by the canvas's scale factor). The Transform's
// local scale multiplies the element and its children; rotation is not taken into account.
//
//   {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//    "anchoredPosition": [0, -40], "sizeDelta": [-80, 120]}
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;

  const Vector2& anchorMin() const { return anchorMin_; }
  const Vector2& anchorMax() const { return anchorMax_; }
  const Vector2& pivot() const { return pivot_; }
  const Vector2& anchoredPosition() const { return anchoredPosition_; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
  void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
  void SetPivot(Vector2 value) { pivot_ = value; }
  void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
  void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

  // The element's rectangle relative to its pivot, in its own canvas units.
  Rect rect() const;
  // Sets the width or height the element ends up with, keeping its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The pivot's place in the parent's space (the parent's pivot is the origin).
  Vector2 localPosition() const;
  // Moves the element so that its pivot sits there, through anchoredPosition.
  void SetLocalPosition(Vector2 position);

  // The corners in screen pixels, counter-clockwise from the lower-left one.
  std::array<Vector2, 4> GetWorldCorners() const;
  // The axis-aligned screen rectangle the corners span.
  Rect ScreenRect() const;
  // The pivot in screen pixels, and how many screen pixels one local unit covers.
  Vector2 ScreenPivot() const { return Frame().origin; }
  Vector2 ScreenScale() const { return Frame().scale; }

  // The parent's rect transform, or null for the root of a UI tree.
  RectTransform* parentRect() const;

  void Deserialize(const FieldReader& fields) override;

  // While one lives, nothing about the UI changes (a canvas being drawn or hit-tested), so each
  // element's rect and screen frame are worked out once instead of once per element below it.
  class FrozenLayout {
   public:
    FrozenLayout();
    ~FrozenLayout();
    FrozenLayout(const FrozenLayout&) = delete;
    FrozenLayout& operator=(const FrozenLayout&) = delete;

   private:
    bool outermost_;
  };

 private:
  // How this element's local units turn into screen pixels.
  struct ScreenFrame {
    Vector2 origin;
    Vector2 scale{1, 1};
  };
  ScreenFrame Frame() const;
  ScreenFrame ComputeFrame() const;
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};

  // Worked out during the FrozenLayout numbered in the stamp (0: none yet).
  mutable std::uint64_t rectStamp_ = 0;
  mutable Rect cachedRect_;
  mutable std::uint64_t frameStamp_ = 0;
  mutable ScreenFrame cachedFrame_;
};

}  // namespace Engine
