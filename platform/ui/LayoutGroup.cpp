/*
 * Positions the child rect transforms of an object in a row, a column or a grid. ApplyLayoutsBelow
 * walks the tree and runs each enabled group; a group gathers its children, measures the block
 * they form, aligns it inside the padded area and hands each child's offset and size to Place.
 * Offsets are measured from the upper left corner with y growing downwards until Place turns them
 * into anchored positions.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiFieldReaders.hpp"

namespace Engine {

void LayoutPadding::Deserialize(const FieldReader& fields) {
  fields.Read("left", left);
  fields.Read("right", right);
  fields.Read("top", top);
  fields.Read("bottom", bottom);
}

// Runs an object's own groups before going down to its children, since a group may resize a child
// whose own group then lays out within that new size. An inactive object ends the walk for its
// whole subtree.
void LayoutGroup::ApplyLayoutsBelow(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) group->ApplyLayout();
  }
  for (int i = 0; i < object.childCount(); ++i) {
    if (GameObject* child = object.GetChild(i); child && !child->IsDestroyed()) ApplyLayoutsBelow(*child);
  }
}

void LayoutGroup::ReadLayoutFields(const FieldReader& fields) {
  fields.Read("padding", padding_);
  ReadTextAnchorField(fields, "childAlignment", childAlignment_);
}

// Keeps the order of the hierarchy, which becomes the order of placement. Inactive or destroyed
// children and those without a rect transform are left out, so they leave no gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject* child = self.GetChild(i);
    if (!child || child->IsDestroyed() || !child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

// Pins both anchors to the parent's upper left corner, so that the size delta is the child's size
// itself, then moves from that corner to the pivot. With a centred pivot, a 100 x 40 child at left
// 10, top 20 gets the position (60, -40); y is negated because it grows upwards there.
void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta({width, height});
  const Vector2 pivot = child.pivot();
  child.SetAnchoredPosition({left + pivot.x * width, -(top + (1 - pivot.y) * height)});
}

// The remainder by 3 is the column and the quotient is the row, each halved into a share of the
// free space: 0, 0.5 or 1. Value 5 gives 1 across (right) and 0.5 down (middle).
float LayoutGroup::AlignmentAcross() const { return static_cast<float>(static_cast<int>(childAlignment_) % 3) / 2; }
float LayoutGroup::AlignmentDown() const {
  const int row = static_cast<int>(childAlignment_) / 3;  // three alignments to a row, top row first
  return static_cast<float>(row) / 2;
}

// Handles rows and columns with one piece of code by swapping width and height up front; only
// sizeOf and the final Place call turn the axes back.
void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  auto children = LayoutChildren();
  if (children.empty()) return;
  const RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  const Rect area = self->rect();
  const LayoutPadding& pad = padding();
  // Index 0 runs along the row or column, 1 across it; sizes and offsets from the upper left.
  const float inner[2] = {vertical_ ? area.height - pad.top - pad.bottom : area.width - pad.left - pad.right,
                          vertical_ ? area.width - pad.left - pad.right : area.height - pad.top - pad.bottom};
  const float start[2] = {vertical_ ? pad.top : pad.left, vertical_ ? pad.left : pad.top};
  const bool control[2] = {vertical_ ? controlChildHeight_ : controlChildWidth_,
                           vertical_ ? controlChildWidth_ : controlChildHeight_};
  const float align[2] = {vertical_ ? AlignmentDown() : AlignmentAcross(),
                          vertical_ ? AlignmentAcross() : AlignmentDown()};
  const float count = static_cast<float>(children.size());
  // The length each child gets when the group controls it: 320 units with three children and a
  // spacing of 10 give (320 - 20) / 3 = 100. Spacing wider than the area gives 0 rather than a
  // negative size.
  const float shared = std::max(0.0f, (inner[0] - spacing_ * (count - 1)) / count);

  auto sizeOf = [&](const RectTransform& child, int axis) {
    if (control[axis]) return axis == 0 ? shared : inner[1];
    Rect own = child.rect();
    // True for the length in a column and for the breadth in a row, the two cases where the
    // child's height is wanted.
    return (axis == 0) == vertical_ ? own.height : own.width;
  };
  float total = spacing_ * (count - 1);
  for (const RectTransform* child : children) total += sizeOf(*child, 0);

  // Free space is shared out by the alignment. When the children are longer than the area it is
  // negative: alignment 0 lets them run over the far end, 0.5 over both ends equally.
  float along = start[0] + (inner[0] - total) * align[0];
  for (RectTransform* child : children) {
    const float length = sizeOf(*child, 0), breadth = sizeOf(*child, 1);
    const float across = start[1] + (inner[1] - breadth) * align[1];
    if (vertical_) {
      Place(*child, across, along, breadth, length);
    } else {
      Place(*child, along, across, length, breadth);
    }
    along += length + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const FieldReader& fields) {
  ReadLayoutFields(fields);
  fields.Read("spacing", spacing_);
  fields.Read("controlChildWidth", controlChildWidth_);
  fields.Read("controlChildHeight", controlChildHeight_);
}

// A flexible grid takes as many columns as fit, at least one and no more than there are children.
// Without a rect transform or a positive step between cells, all children go in one row.
int GridLayoutGroup::ColumnCount(int children) const {
  if (constraint_ == Constraint::FixedColumnCount) return constraintCount_;
  const RectTransform* self = GetComponent<RectTransform>();
  if (!self || cellSize_.x + spacing_.x <= 0) return std::max(1, children);
  const float width = self->rect().width - padding().left - padding().right;
  // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: 320 wide
  // with cells of 100 and a spacing of 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((width + spacing_.x) / (cellSize_.x + spacing_.x)));
  return std::clamp(fit, 1, std::max(1, children));
}

void GridLayoutGroup::ApplyLayout() {
  auto children = LayoutChildren();
  const RectTransform* self = GetComponent<RectTransform>();
  if (children.empty() || !self) return;
  const int count = static_cast<int>(children.size());
  // Columns beyond the number of children would widen the block and throw off its alignment: three
  // children in a five-column grid are aligned as three columns.
  const int columns = std::min(ColumnCount(count), count);
  // Division rounded up, so a part-filled last row counts: 7 children in 3 columns make 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Rect area = self->rect();
  const LayoutPadding& pad = padding();
  const float blockWidth = columns * cellSize_.x + (columns - 1) * spacing_.x;
  const float blockHeight = rows * cellSize_.y + (rows - 1) * spacing_.y;
  // The block is aligned as a whole, so a short last row still starts at the block's left edge.
  const float left = pad.left + (area.width - pad.left - pad.right - blockWidth) * AlignmentAcross();
  const float top = pad.top + (area.height - pad.top - pad.bottom - blockHeight) * AlignmentDown();
  for (int i = 0; i < count; ++i) {
    // Fills row by row: in 3 columns, child 4 lands in column 1 of row 1.
    const int column = i % columns, row = i / columns;
    Place(*children[static_cast<size_t>(i)], left + column * (cellSize_.x + spacing_.x),
          top + row * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y);
  }
}

void GridLayoutGroup::Deserialize(const FieldReader& fields) {
  ReadLayoutFields(fields);
  fields.Read("cellSize", cellSize_);
  fields.Read("spacing", spacing_);
  // Accepts the constraint as a name or as its number; the number is checked against 0..1 before
  // the cast, so that no value outside the enum is stored.
  int constraint = static_cast<int>(constraint_);
  if (const nlohmann::json* value = fields.Find("constraint"); value && value->is_string()) {
    const std::string name = value->get<std::string>();
    if (name == "Flexible") {
      constraint = 0;
    } else if (name == "FixedColumnCount") {
      constraint = 1;
    } else {
      fields.Scope("constraint").Fail("\"" + name + "\" is not Flexible or FixedColumnCount");
    }
  } else if (value) {
    constraint = Detail::ReadIntegral<int>(*value, fields.Scope("constraint"));
    if (constraint < 0 || constraint > 1) fields.Scope("constraint").Fail("constraint out of range");
  }
  constraint_ = static_cast<Constraint>(constraint);
  int count = constraintCount_;
  fields.Read("constraintCount", count);
  SetConstraintCount(count);
}

}  // namespace Engine
