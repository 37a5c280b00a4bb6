/*
 * Checks scrolling, centring, clipping and panel snapping on one small view built by the fixture.
 * The view covers x 100..500 and y 200..500, and its content is 1000 high, which leaves 700 of
 * vertical travel. Tests move the content through the scroll component and read the result back as
 * screen rects, so both the normalized position and the real placement are checked. The snapping
 * test turns the same view into a horizontal one before its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/PointerEventData.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/ScrollSnap.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::ScrollSnap;
using Vantorel::Testing::UiFixture;

namespace {

class ScrollViews : public UiFixture {
 protected:
  // A 400 x 300 view at (100, 200) with content 400 x 1000 hanging from its top.
  ScrollRect* VerticalList() {
    GameObject* root = &MakeCanvas("Canvas")->gameObject();
    RectTransform* view = MakeElement(root, "View", {0, 0}, {0, 0}, {400, 300}, {100, 200}, {0, 0});
    // Anchored to the view's top edge with the pivot on top, so the content starts at y 500 - 1000
    // = -500 and scrolling down raises it.
    RectTransform* content = MakeElement(&view->gameObject(), "Content", {0, 1}, {1, 1}, {0, 1000}, {0, 0}, {0.5f, 1});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return scroll;
  }
};

}  // namespace

TEST_F(ScrollViews, NormalizedPositionRunsFromBottomToTopAndMovesTheContent) {
  ScrollRect* scroll = VerticalList();
  RectTransform* content = scroll->content();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "content hanging from the top shows its top";
  struct Case {
    float set, contentBottom;
  };
  // The content's bottom edge is 200 - 700 * position: 200 at 0, where it meets the view's bottom,
  // -150 at 0.5 and -500 at 1.
  for (const Case& c : {Case{0.0f, 200}, Case{0.5f, -150}, Case{1.0f, -500}}) {
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(content->ScreenRect().y, c.contentBottom, 0.01f) << c.set;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.set, 1e-4f);
  }
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "the content is no wider than the view";

  // Dragging moves it with the pointer, but never past its ends.
  scroll->SetVerticalNormalizedPosition(0.5f);
  Engine::PointerEventData drag;
  drag.delta = {30, 100};
  scroll->OnDrag(drag);
  // The pointer's 100 upwards is added to the bottom edge: -150 + 100 = -50. The 30 sideways has
  // no effect.
  EXPECT_NEAR(content->ScreenRect().y, -50, 0.01f);
  EXPECT_NEAR(content->ScreenRect().x, 100, 0.01f) << "horizontal scrolling is off";
  drag.delta = {0, 5000};
  scroll->OnDrag(drag);
  // Moving 5000 up would run far past the end, so the drag stops with the content's bottom on the
  // view's bottom.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollViews, CentringOnAChildMovesTheContentAlongTheEnabledAxesOnly) {
  ScrollRect* scroll = VerticalList();
  // The tenth 100-high row from the top, indented: its centre starts at (350, 500 - 950).
  auto* row = MakeElement(&scroll->content()->gameObject(), "Row9", {0, 1}, {1, 1}, {-100, 100}, {50, -900},
                          {0.5f, 1});
  // The row's centre is at y -450 and the view's at 350, so the content rises by 800. Its bottom
  // goes from -500 to 300, which is 100 above the view's bottom and gives the position -100 / 700.
  scroll->CenterOn(*row);
  EXPECT_NEAR(row->ScreenRect().center().y, 350, 0.01f) << "the view's centre";
  EXPECT_NEAR(row->ScreenRect().center().x, 350, 0.01f) << "not moved sideways: horizontal scrolling is off";
  // The last row centred takes the list 100 past its end: centring is not held in bounds.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), -100.0f / 700.0f, 1e-4f);
}

TEST_F(ScrollViews, TheContentIsClippedToTheViewportForDrawingAndHits) {
  ScrollRect* scroll = VerticalList();
  auto* row = MakeElement(&scroll->content()->gameObject(), "Row", {0, 1}, {1, 1}, {0, 100}, {0, 0}, {0.5f, 1});
  row->gameObject().AddComponent<Image>();
  // Added after the row's image yet drawn first: the draw order follows the hierarchy, parent
  // before child, and not the order in which components were added.
  scroll->gameObject().AddComponent<Image>();  // the view's own background is not clipped by itself
  const Engine::Canvas& canvas = *scroll->GetComponentInParent<Engine::Canvas>();
  Engine::DrawList list = DrawOf(canvas);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list.Commands()[0].clip.has_value());
  ASSERT_TRUE(list.Commands()[1].clip.has_value());
  EXPECT_TRUE(RectNear(*list.Commands()[1].clip, {100, 200, 400, 300}));

  // Scrolled down, the first row sits above the view (y 750..850): it is not hit there.
  auto* raycaster = canvas.gameObject().AddComponent<Engine::GraphicRaycaster>();
  // Half way down, the content's top is at 850, so the point (300, 800) lies inside the row's rect
  // but outside the viewport. Without clipping it would count as a hit.
  scroll->SetVerticalNormalizedPosition(0.5f);
  ASSERT_TRUE(RectNear(row->ScreenRect(), {100, 750, 400, 100}));
  auto hitsAt = [&](Engine::Vector2 point) {
    Engine::PointerEventData data;
    data.position = point;
    std::vector<Engine::RaycastResult> results;
    raycaster->Raycast(data, results);
    return results.size();
  };
  EXPECT_EQ(hitsAt({300, 800}), 0u);
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_EQ(hitsAt({300, 450}), 2u) << "the row and the view behind it";
}

TEST_F(ScrollViews, ASnappingListGoesPanelByPanelAndKeepsItsPanelWhenOneIsAdded) {
  ScrollRect* scroll = VerticalList();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  GameObject* content = &scroll->content()->gameObject();
  std::vector<GameObject*> panels;
  for (const char* name : {"Chapter1", "Chapter2", "Chapter3"}) panels.push_back(&MakeBox(content, name, {10, 10})->gameObject());
  auto* snap = scroll->gameObject().AddComponent<ScrollSnap>();
  // Set before the first frame, because the starting panel is applied when the component starts.
  snap->SetStartingPanel(1);
  host_.StepFrame();  // Start

  // Left edge of a panel on screen. The view's left edge is at 100, so a panel that reads 100 is
  // the one on show.
  auto shownX = [&](int index) { return snap->Panel(index)->GetComponent<RectTransform>()->ScreenRect().x; };
  EXPECT_EQ(snap->NumberOfPanels(), 3);
  EXPECT_EQ(snap->CurrentPanel(), 1);
  EXPECT_NEAR(shownX(1), 100, 0.01f) << "the starting panel fills the view";
  EXPECT_NEAR(snap->Panel(1)->GetComponent<RectTransform>()->ScreenRect().width, 400, 0.01f);

  snap->GoToNextPanel();
  EXPECT_EQ(snap->CurrentPanel(), 2);
  EXPECT_NEAR(shownX(2), 100, 0.01f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
  snap->GoToNextPanel();
  EXPECT_EQ(snap->CurrentPanel(), 2) << "stays on the last one";
  snap->GoToPreviousPanel();
  EXPECT_EQ(snap->CurrentPanel(), 1);
  // An index past the last panel is refused by the return value and leaves the current panel
  // alone, whereas a bad index in AddPanel throws.
  EXPECT_FALSE(snap->GoToPanel(3));
  EXPECT_EQ(snap->CurrentPanel(), 1);

  GameObject* added = GameObject::Create("Prologue");
  // Inserting before the current panel shifts it from index 1 to 2. The index has to follow, or
  // the view would jump to another panel.
  snap->AddPanel(0, added);
  EXPECT_EQ(snap->Panel(0), added);
  EXPECT_EQ(added->parent(), content);
  EXPECT_EQ(snap->CurrentPanel(), 2);
  EXPECT_EQ(snap->Panel(2), panels[1]) << "the view stays on the panel it showed";
  EXPECT_NEAR(shownX(2), 100, 0.01f);
  // There are four panels by now, so 6 lies beyond even the position after the last one.
  EXPECT_THROW(snap->AddPanel(6, GameObject::Create("Far")), std::out_of_range);
  // Without an object to insert, a panel would have to be made from a template, and none has been
  // set.
  EXPECT_THROW(snap->AddPanel(0), std::logic_error) << "no template";
  snap->GoToPanel(0);
  EXPECT_NEAR(shownX(0), 100, 0.01f);
}
