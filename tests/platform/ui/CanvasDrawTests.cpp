/*
 * Builds small canvases, draws them into a DrawList and checks the commands: their order, colours,
 * corners and text runs. CanvasDrawing adds helpers to the UI fixture: AddImage makes a drawable
 * box, Names reduces a list to its source objects, and DrawAll draws several canvases into one
 * list. The last two tests draw the same canvas repeatedly, since what is kept from one draw must
 * not hide a change made before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::Canvas;
using Engine::CanvasGroup;
using Engine::DrawList;
using Engine::GameObject;
using Engine::Image;
using Vantorel::Testing::UiFixture;

namespace {

// The helpers are static and keep no state; the objects they create belong to the scene the
// fixture works with.
class CanvasDrawing : public UiFixture {
 protected:
  static Image* AddImage(GameObject* parent, const std::string& name, Engine::Vector2 size = {100, 100}) {
    return MakeBox(parent, name, size)->gameObject().AddComponent<Image>();
  }

  // The names of the objects the commands come from, in drawing order.
  static std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    // A command without a source still yields an entry, so an unexpected one shows up in the
    // comparison instead of being lost.
    for (const auto& command : list.Commands()) names.push_back(command.source ? command.source->name() : "?");
    return names;
  }

  // What the render world does with overlays: by sorting order, then in registration order.
  static DrawList DrawAll(std::vector<const Canvas*> canvases) {
    // The sort has to be stable, so that canvases of equal order stay as the caller listed them.
    // The vector is a copy, and the caller's order is untouched.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    DrawList list;
    for (const Canvas* canvas : canvases) canvas->Draw(list);
    return list;
  }
};

}  // namespace

TEST_F(CanvasDrawing, ElementsDrawDepthFirstParentsBeforeChildren) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* root = &canvas->gameObject();
  Image* back = AddImage(root, "Back");
  AddImage(&back->gameObject(), "BackIcon");
  // A grandchild: BadgeDot must come before Front, because a whole subtree is drawn before the
  // next sibling.
  AddImage(&AddImage(&back->gameObject(), "BackBadge")->gameObject(), "BadgeDot");
  Image* front = AddImage(root, "Front");
  Image* hidden = AddImage(root, "Hidden");
  // Two ways to draw nothing: an inactive object here, and below a disabled component on an object
  // that stays active.
  hidden->gameObject().SetActive(false);
  AddImage(&front->gameObject(), "FrontIcon")->SetEnabled(false);

  EXPECT_EQ(Names(DrawOf(*canvas)),
            (std::vector<std::string>{"Back", "BackIcon", "BackBadge", "BadgeDot", "Front"}));
}

TEST_F(CanvasDrawing, CanvasesDrawBySortingOrderAndNestedOnesInTheirPlaceUnlessTheyOverride) {
  Canvas* popup = MakeCanvas("Popup", 10);
  AddImage(&popup->gameObject(), "PopupPanel");
  Canvas* hud = MakeCanvas("Hud", 0);
  AddImage(&hud->gameObject(), "HudBar");
  // Drawn inside the HUD where it stands, with the HUD's order, though its own says 50.
  Canvas* inline_ = MakeBox(&hud->gameObject(), "Inline", {10, 10})->gameObject().AddComponent<Canvas>();
  inline_->SetSortingOrder(50);
  AddImage(&inline_->gameObject(), "InlineIcon");
  // Over everything, though it sits inside the HUD.
  Canvas* toast = MakeBox(&hud->gameObject(), "Toast", {10, 10})->gameObject().AddComponent<Canvas>();
  toast->SetOverrideSorting(true);
  toast->SetSortingOrder(20);
  AddImage(&toast->gameObject(), "ToastPanel");
  AddImage(&hud->gameObject(), "HudFooter");

  EXPECT_EQ(inline_->SortingOrder(), 0);
  EXPECT_EQ(toast->SortingOrder(), 20);
  EXPECT_TRUE(DrawOf(*inline_).Commands().empty()) << "its parent canvas draws it";
  // Hud and Inline both report 0 and go first, then Popup with 10 and Toast with 20. Inline adds
  // nothing when drawn itself, so its icon appears once, between HudBar and HudFooter, where the
  // HUD reaches it.
  EXPECT_EQ(Names(DrawAll({popup, hud, inline_, toast})),
            (std::vector<std::string>{"HudBar", "InlineIcon", "HudFooter", "PopupPanel", "ToastPanel"}));
}

TEST_F(CanvasDrawing, GroupAlphaMultipliesIntoEveryGraphicBelow) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* panel = AddImage(&canvas->gameObject(), "Panel");
  panel->SetColor({1, 0, 0, 0.8f});
  panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* inner = AddImage(&panel->gameObject(), "Inner");
  inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* own = AddImage(&panel->gameObject(), "OwnGroup");
  auto* ownGroup = own->gameObject().AddComponent<CanvasGroup>();
  ownGroup->SetAlpha(0.9f);
  ownGroup->SetIgnoreParentGroups(true);
  auto* label = MakeBox(&inner->gameObject(), "Label", {100, 40})->gameObject().AddComponent<Engine::Text>();
  // The last two hex digits are the run's alpha: 80 is 128 of 255.
  label->SetText("a <color=#00ff0080>b</color>");

  DrawList list = DrawOf(*canvas);
  // Depth first: Panel, Inner, Label, OwnGroup. Label comes third although it was created last,
  // because it sits below Inner.
  ASSERT_EQ(list.size(), 4u);
  // The image's own 0.8 times the group's 0.5.
  EXPECT_FLOAT_EQ(list.Commands()[0].color.a, 0.4f);
  EXPECT_EQ(list.Commands()[0].color.r, 1.0f) << "only alpha changes";
  // 0.5 from its own group times 0.5 from the panel's; the panel image's colour alpha of 0.8 is
  // not passed down.
  EXPECT_FLOAT_EQ(list.Commands()[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.Commands()[2].color.a, 0.25f) << "text below both groups";
  ASSERT_EQ(list.Commands()[2].runs.size(), 2u);
  EXPECT_FLOAT_EQ(list.Commands()[2].runs[0].color.a, 0.25f);
  EXPECT_NEAR(list.Commands()[2].runs[1].color.a, 0.25f * 128 / 255, 1e-4f) << "a run's own alpha is kept too";
  EXPECT_FLOAT_EQ(list.Commands()[3].color.a, 0.9f) << "ignoring the groups above";

  // A canvas of its own inside the panel still fades with it.
  Canvas* nested = MakeBox(&inner->gameObject(), "Nested", {10, 10})->gameObject().AddComponent<Canvas>();
  // Overriding the sorting takes the canvas out of its parent's drawing order but not out of the
  // groups above: 0.5 * 0.5 again.
  nested->SetOverrideSorting(true);
  AddImage(&nested->gameObject(), "NestedIcon");
  ASSERT_EQ(DrawOf(*nested).size(), 1u);
  EXPECT_FLOAT_EQ(DrawOf(*nested).Commands()[0].color.a, 0.25f);

  panel->GetComponent<CanvasGroup>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(DrawOf(*canvas).Commands()[0].color.a, 0.8f) << "a disabled group does nothing";
}

TEST_F(CanvasDrawing, ImagesCarryTheirSpriteAndFillFromTheLeft) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* bar = AddImage(&canvas->gameObject(), "Bar", {400, 40});
  // The rect is the part of the source image to use, here all of it, so the uv width below equals
  // the fill amount.
  bar->SetSprite({"Ui/Bar", "Art/bar.svg", {0, 0, 1, 1}});
  bar->SetFillAmount(0.25f);
  DrawList list = DrawOf(*canvas);
  ASSERT_EQ(list.size(), 1u);
  const auto& quad = list.Commands()[0];
  EXPECT_EQ(quad.image, "Art/bar.svg");
  // The bar is 400 wide around x = 540, so it spans 340 to 740; a quarter of it ends at 440. The
  // left corners 0 and 3 stay, the right corners 1 and 2 move in.
  EXPECT_FLOAT_EQ(quad.corners[0].x, 340);
  EXPECT_FLOAT_EQ(quad.corners[1].x, 440);
  EXPECT_FLOAT_EQ(quad.corners[2].x, 440);
  EXPECT_FLOAT_EQ(quad.corners[3].x, 340);
  EXPECT_FLOAT_EQ(quad.uv.width, 0.25f) << "cut, not squeezed";

  for (float amount : {-1.0f, 2.0f}) {
    bar->SetFillAmount(amount);
    EXPECT_GE(bar->fillAmount(), 0.0f);
    EXPECT_LE(bar->fillAmount(), 1.0f);
  }
  bar->SetFillAmount(0);
  // An empty bar gives no command at all, not a quad of zero width.
  EXPECT_TRUE(DrawOf(*canvas).Commands().empty());
}

// Each draw works an element's place out once for its whole subtree; a change between draws
// (a moved parent, a resized window) must still show in the next one.
TEST_F(CanvasDrawing, AChangeBetweenTwoDrawsShowsInTheSecond) {
  Canvas* canvas = MakeCanvas("Hud");
  auto* panel = MakeBox(&canvas->gameObject(), "Panel", {200, 100});
  MakeBox(&panel->gameObject(), "Icon", {50, 50})->gameObject().AddComponent<Image>();
  // Draws anew on each call, which is what makes the checks below compare successive draws.
  auto firstCorner = [&] { return DrawOf(*canvas).Commands().at(0).corners[0]; };

  EXPECT_FLOAT_EQ(firstCorner().x, 540 - 25);
  panel->SetAnchoredPosition({100, 0});
  EXPECT_FLOAT_EQ(firstCorner().x, 640 - 25);
  SetScreen(540, 960);
  // Half the screen halves everything: the centre is at 270, the panel's shift of 100 becomes 50
  // and half the icon's width 12.5.
  EXPECT_FLOAT_EQ(firstCorner().x, 270 + 50 - 12.5f);
}

// A label keeps its parsed runs between frames: each change to what they are made of shows in
// the next frame's command, and a group's alpha applies on top without sticking to what is kept.
TEST_F(CanvasDrawing, ALabelChangedBetweenTwoFramesDrawsWhatItIsNow) {
  Canvas* canvas = MakeCanvas("Hud");
  auto* label = MakeBox(&canvas->gameObject(), "Label", {400, 100})->gameObject().AddComponent<Engine::Text>();
  label->SetText("Gold <b>12</b>");
  label->SetFontSize(40);
  struct Run {
    std::string text;
    float size;
    bool bold;
    Engine::Color color;
  };
  auto runsNow = [&] {
    DrawOf(*canvas);  // drawn once before: the second draw is the one that could be stale
    const DrawList list = DrawOf(*canvas);
    std::vector<Run> runs;
    // Copied out, because the list ends with this lambda.
    for (const Engine::TextRun& run : list.Commands().at(0).runs) runs.push_back({run.text, run.size, run.bold, run.color});
    return runs;
  };
  auto expect = [&](const char* step, const std::vector<Run>& expected) {
    const std::vector<Run> runs = runsNow();
    // ASSERT leaves only this lambda: a wrong count skips the indexing below, and the test goes on
    // with its next step.
    ASSERT_EQ(runs.size(), expected.size()) << step;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, expected[i].text) << step << ", run " << i;
      EXPECT_FLOAT_EQ(runs[i].size, expected[i].size) << step << ", run " << i;
      EXPECT_EQ(runs[i].bold, expected[i].bold) << step << ", run " << i;
      EXPECT_EQ(runs[i].color, expected[i].color) << step << ", run " << i;
    }
  };
  const Engine::Color white = Engine::Color::White();
  const Engine::Color red{1, 0, 0, 1};
  expect("first", {{"Gold ", 40, false, white}, {"12", 40, true, white}});
  label->SetText("Gold <b>13</b>");
  expect("text", {{"Gold ", 40, false, white}, {"13", 40, true, white}});
  label->SetFontSize(30);
  expect("size", {{"Gold ", 30, false, white}, {"13", 30, true, white}});
  label->SetColor(red);
  expect("colour", {{"Gold ", 30, false, red}, {"13", 30, true, red}});
  auto* group = label->gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  // The fade shows in the runs' colours, while text, size and weight stay as they were.
  expect("group alpha", {{"Gold ", 30, false, {1, 0, 0, 0.5f}}, {"13", 30, true, {1, 0, 0, 0.5f}}});
  group->SetAlpha(1);
  // Had the 0.5 been written into the kept runs, they would still be faded here.
  expect("group alpha back", {{"Gold ", 30, false, red}, {"13", 30, true, red}});
  label->SetRichText(false);
  // With rich text off the tags are ordinary characters, and the label is a single run without
  // bold.
  expect("plain", {{"Gold <b>13</b>", 30, false, red}});
  label->SetRichText(true);
  SetScreen(540, 960);
  // Font sizes in the commands are in screen pixels: 30 at half scale is 15, though the label was
  // not touched.
  expect("half the screen", {{"Gold ", 15, false, red}, {"13", 15, true, red}});
}
