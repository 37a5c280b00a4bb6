#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class FieldReader;
class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
  void Deserialize(const FieldReader& fields);
};

// Places the active children of its object (those with a rect transform) inside its rectangle,
// every frame after Update and whenever ApplyLayout is called. Placed children are pinned to the
// group's upper-left corner; their pivots are kept.
class LayoutGroup : public Behaviour {
 public:
  const LayoutPadding& padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // Places the children now (a layout that code reads straight after changing the children).
  virtual void ApplyLayout() = 0;
  // Applies every enabled layout group at or below the object, parents before children.
  static void ApplyLayoutsBelow(GameObject& object);

 protected:
  LayoutGroup() = default;
  void LateUpdate() override { ApplyLayout(); }
  void ReadLayoutFields(const FieldReader& fields);

  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child's rectangle at (left, top) from the group's upper-left corner, y going down.
  static void Place(RectTransform& child, float left, float top, float width, float height);
  // 0, 0.5 or 1 across: left/centre/right; down: upper/middle/lower.
  float AlignmentAcross() const;
  float AlignmentDown() const;

 private:
  LayoutPadding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// A row (Horizontal) or column (Vertical) of children with spacing between them. With control
// of a child size, the children share the space along the row (or column) equally, and fill it
// across; without it, each keeps its own size.
//
//   {"$type": "VerticalLayoutGroup", "spacing": 12, "padding": {"top": 20},
//    "childAlignment": "UpperCenter", "controlChildWidth": true, "controlChildHeight": false}
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool controlChildWidth() const { return controlChildWidth_; }
  void SetControlChildWidth(bool value) { controlChildWidth_ = value; }
  bool controlChildHeight() const { return controlChildHeight_; }
  void SetControlChildHeight(bool value) { controlChildHeight_ = value; }

  void ApplyLayout() override;
  void Deserialize(const FieldReader& fields) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0;
  bool controlChildWidth_ = false;
  bool controlChildHeight_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, left to right and then down from the upper-left corner; with
// a fixed column count that many per row, else as many as fit the width.
//
//   {"$type": "GridLayoutGroup", "cellSize": [200, 240], "spacing": [10, 10],
//    "constraint": "FixedColumnCount", "constraintCount": 3}
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount };

  GridLayoutGroup() = default;

  const Vector2& cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  const Vector2& spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { constraint_ = constraint; }
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  int ColumnCount(int children) const;
  void ApplyLayout() override;
  void Deserialize(const FieldReader& fields) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
