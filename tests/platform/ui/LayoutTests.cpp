/*
 * Checks where row, column and grid layout groups place their children, by comparing screen rects
 * with numbers worked out by hand. A test builds a panel, fills it with boxes of known size, adds
 * a layout group, configures it and then lets it lay out, either by a direct call or by running a
 * frame. Screen y grows upwards while the groups fill from the top, so later rows have smaller y
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutGroup.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::HorizontalLayoutGroup;
using Engine::LayoutGroup;
using Engine::Rect;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::VerticalLayoutGroup;
using Vantorel::Testing::UiFixture;

namespace {

class LayoutGroups : public UiFixture {
 protected:
  // A 400 x 300 panel at the screen's lower-left corner, so canvas units are screen pixels.
  RectTransform* Panel() {
    return MakeElement(&MakeCanvas("Canvas")->gameObject(), "Panel", {0, 0}, {0, 0}, {400, 300}, {0, 0}, {0, 0});
  }
  // The returned order is the creation order, so index i here matches the i-th expected rect of a
  // case.
  static std::vector<RectTransform*> Children(RectTransform* panel, std::vector<Engine::Vector2> sizes) {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < sizes.size(); ++i) {
      children.push_back(MakeBox(&panel->gameObject(), "Child" + std::to_string(i), sizes[i]));
    }
    return children;
  }
};

}  // namespace

TEST_F(LayoutGroups, RowsAndColumnsHonourSpacingPaddingAlignmentAndSizeControl) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    bool controlWidth, controlHeight;
    std::vector<Rect> expected;  // screen rects of the three children
  };
  // Children 100 x 50, 60 x 80, 40 x 40; spacing 10; padding left 20, right 10, top 30, bottom 0.
  // Inner area: x 20..390 (370 wide), y 0..270 (270 high, measured from the top at 300).
  const Case cases[] = {
      {"row, upper left", false, TextAnchor::UpperLeft, false, false,
       {{20, 220, 100, 50}, {130, 190, 60, 80}, {200, 230, 40, 40}}},
      {"row, middle centre", false, TextAnchor::MiddleCenter, false, false,
       // 220 of children and spacing centred in 370: starts at 20 + 75.
       {{95, 110, 100, 50}, {205, 95, 60, 80}, {275, 115, 40, 40}}},
      {"row, lower right, heights controlled", false, TextAnchor::LowerRight, false, true,
       {{170, 0, 100, 270}, {280, 0, 60, 270}, {350, 0, 40, 270}}},
      {"row sharing the width", false, TextAnchor::UpperLeft, true, false,
       // (370 - 20) / 3 each.
       {{20, 220, 116.667f, 50}, {146.667f, 190, 116.667f, 80}, {273.333f, 230, 116.667f, 40}}},
      {"column, upper centre", true, TextAnchor::UpperCenter, false, false,
       {{155, 220, 100, 50}, {175, 130, 60, 80}, {185, 80, 40, 40}}},
      {"column filling the width and sharing the height", true, TextAnchor::UpperLeft, true, true,
       // (270 - 20) / 3 high each.
       {{20, 186.667f, 370, 83.333f}, {20, 93.333f, 370, 83.333f}, {20, 0, 370, 83.333f}}},
  };
  for (const Case& c : cases) {
    // A new canvas and panel for each case, because the group is added to the panel and its
    // settings must not carry over to the next case.
    RectTransform* panel = Panel();
    auto children = Children(panel, {{100, 50}, {60, 80}, {40, 40}});
    // The two group types are siblings, so one branch is cast to their common base to give the
    // conditional expression a single type.
    Engine::HorizontalOrVerticalLayoutGroup* group =
        c.vertical ? static_cast<Engine::HorizontalOrVerticalLayoutGroup*>(
                         panel->gameObject().AddComponent<VerticalLayoutGroup>())
                   : panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({20, 10, 30, 0});
    group->SetChildAlignment(c.alignment);
    group->SetControlChildWidth(c.controlWidth);
    group->SetControlChildHeight(c.controlHeight);
    // Applied directly, so no frame has to run before the rects are read. In the upper centre
    // column the inner middle is x 20 + 370 / 2 = 205, so the 100-wide child starts at 155. It
    // ends at y 220, the next one's top is 210 after spacing, and its height of 80 puts it at 130.
    group->ApplyLayout();
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_TRUE(RectNear(children[i]->ScreenRect(), c.expected[i])) << c.name << ", child " << i;
    }
  }
}

TEST_F(LayoutGroups, GridFillsRowsFromTheUpperLeft) {
  RectTransform* panel = Panel();
  // The boxes start at 1 x 1, so a 100 x 60 rect can only come from the cell size.
  auto children = Children(panel, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  children[3]->gameObject().SetActive(false);  // inactive children take no cell
  auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 60});
  grid->SetSpacing({10, 5});
  grid->SetPadding({5, 0, 10, 0});
  grid->ApplyLayout();
  // Three cells need 3 * 100 + 2 * 10 = 320; a fourth would need 430.
  EXPECT_EQ(grid->ColumnCount(4), 3) << "as many 100-wide cells as fit in 395 with spacing";
  EXPECT_TRUE(RectNear(children[0]->ScreenRect(), {5, 230, 100, 60}));
  EXPECT_TRUE(RectNear(children[2]->ScreenRect(), {225, 230, 100, 60}));
  // With child 3 inactive, child 4 takes the fourth cell and opens the second row: 300 - 10 - 60 =
  // 230 for the first row, then 230 - 5 - 60 = 165.
  EXPECT_TRUE(RectNear(children[4]->ScreenRect(), {5, 165, 100, 60}));

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  // Runs every frame after Update, like the other groups.
  host_.StepFrame();
  EXPECT_TRUE(RectNear(children[0]->ScreenRect(), {97.5f, 230, 100, 60})) << "a 210-wide block centred in 395";
  EXPECT_TRUE(RectNear(children[1]->ScreenRect(), {207.5f, 230, 100, 60}));
  EXPECT_TRUE(RectNear(children[2]->ScreenRect(), {97.5f, 165, 100, 60}));
  // Fourth cell again, now the second column of the second row: 97.5 + 100 + 10 = 207.5.
  EXPECT_TRUE(RectNear(children[4]->ScreenRect(), {207.5f, 165, 100, 60}));
}
