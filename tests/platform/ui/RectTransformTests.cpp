#include <gtest/gtest.h>

#include "platform/core/Transform.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Vantorel::Testing::UiFixture;

namespace {

using RectTransformMaths = UiFixture;

struct Layout {
  const char* name;
  Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition, pivot;
  Rect inCanvasUnits;  // where it lands on the reference-shaped canvas, lower-left + size
};

}  // namespace

// The same layouts on the reference screen and on a 4:3 tablet, following the width and then
// the height: every corner is the canvas-unit corner times the scale factor.
TEST_F(RectTransformMaths, AnchorsPivotAndPositionAtBothResolutions) {
  struct Screen {
    float width, height, match, scale, canvasWidth, canvasHeight;
  };
  const Screen screens[] = {
      {1080, 1920, 0.0f, 1.0f, 1080, 1920},
      {1536, 2048, 0.0f, 1536.0f / 1080.0f, 1080, 1440},
      {1536, 2048, 1.0f, 2048.0f / 1920.0f, 1440, 1920},
  };
  for (const Screen& screen : screens) {
    SetScreen(screen.width, screen.height);
    const float w = screen.canvasWidth, h = screen.canvasHeight;
    const Layout layouts[] = {
        {"stretched with margins", {0, 0}, {1, 1}, {-100, -200}, {0, 0}, {0.5f, 0.5f}, {50, 100, w - 100, h - 200}},
        {"stretched, moved off centre", {0, 0}, {1, 1}, {0, 0}, {30, -40}, {0.5f, 0.5f}, {30, -40, w, h}},
        {"bar along the top", {0, 1}, {1, 1}, {0, 120}, {0, 0}, {0.5f, 1}, {0, h - 120, w, 120}},
        {"pinned top centre, pivot on top", {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -50}, {0.5f, 1},
         {w / 2 - 100, h - 150, 200, 100}},
        {"pinned lower left, pivot lower left", {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0}, {10, 20, 100, 50}},
        {"pinned centre, pivot upper right", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 60}, {0, 0}, {1, 1},
         {w / 2 - 80, h / 2 - 60, 80, 60}},
        {"stretched down the right side", {1, 0}, {1, 1}, {90, -100}, {-45, 0}, {0.5f, 0.5f}, {w - 90, 50, 90, h - 100}},
    };
    Engine::Canvas* canvas = MakeCanvas("Canvas", 0, screen.match);
    EXPECT_NEAR(canvas->scaleFactor(), screen.scale, 1e-4f);
    EXPECT_NEAR(canvas->canvasSize().x, w, 0.01f);
    EXPECT_NEAR(canvas->canvasSize().y, h, 0.01f);
    for (const Layout& layout : layouts) {
      RectTransform* rect = MakeElement(&canvas->gameObject(), layout.name, layout.anchorMin, layout.anchorMax,
                                        layout.sizeDelta, layout.anchoredPosition, layout.pivot);
      const Rect& u = layout.inCanvasUnits;
      const float s = screen.scale;
      EXPECT_TRUE(RectNear(rect->ScreenRect(), {u.x * s, u.y * s, u.width * s, u.height * s}))
          << layout.name << " at " << screen.width << " x " << screen.height << ", match " << screen.match;
      EXPECT_NEAR(rect->rect().width, u.width, 0.01f) << layout.name;
      EXPECT_NEAR(rect->rect().height, u.height, 0.01f) << layout.name;
      auto corners = rect->GetWorldCorners();
      EXPECT_NEAR(corners[0].x, u.x * s, 0.01f) << layout.name << ": the first corner is the lower-left one";
      EXPECT_NEAR(corners[2].y, (u.y + u.height) * s, 0.01f) << layout.name << ": the third is the upper-right one";
    }
    canvas->gameObject().manager().DestroyImmediate(&canvas->gameObject());
  }
}

TEST_F(RectTransformMaths, TheScalerBlendsWidthAndHeightInLogSpace) {
  Engine::CanvasScaler scaler;
  struct Case {
    float match;
    Vector2 screen;
    float expected;
  };
  const Case cases[] = {
      {0.0f, {1080, 1920}, 1.0f},
      {0.5f, {540, 3840}, 1.0f},                   // half the width, twice the height
      {0.5f, {1536, 2048}, 1.2316806f},            // sqrt(1536/1080 * 2048/1920)
      {0.25f, {2160, 1920}, 1.6817928f},           // 2^0.75
      {2.0f, {1536, 2048}, 2048.0f / 1920.0f},     // clamped to 1
      {-1.0f, {1536, 2048}, 1536.0f / 1080.0f},    // clamped to 0
  };
  for (const Case& c : cases) {
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.match << " at " << c.screen.x;
  }
  EXPECT_THROW(scaler.SetReferenceResolution({0, 1920}), std::invalid_argument);
}

TEST_F(RectTransformMaths, TheExpandingScalerKeepsTheWholeReferenceResolutionOnEveryScreen) {
  Engine::CanvasScaler scaler;
  scaler.SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  scaler.SetMatchWidthOrHeight(0.5f);  // not used in this mode
  struct Case {
    Vector2 screen;
    float expected;
  };
  const Case cases[] = {
      {{540, 960}, 0.5f},                  // the reference's shape: both sides fit alike
      {{1080, 2340}, 1.0f},                // a tall phone: the width decides
      {{768, 1024}, 1024.0f / 1920.0f},    // a tablet: the height decides
      {{525, 700}, 700.0f / 1920.0f},      // a squat window's column
      {{700, 1000}, 1000.0f / 1920.0f},
  };
  for (const Case& c : cases) {
    const float factor = scaler.ScaleFactorFor(c.screen);
    EXPECT_NEAR(factor, c.expected, 1e-5f) << c.screen.x << " x " << c.screen.y;
    EXPECT_GE(c.screen.x / factor, 1080.0f - 0.01f) << "the canvas is at least the reference's width";
    EXPECT_GE(c.screen.y / factor, 1920.0f - 0.01f) << "and at least its height";
  }
}

TEST_F(RectTransformMaths, ChildrenFollowTheirParentsRectAndScale) {
  Engine::Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeBox(&canvas->gameObject(), "Panel", {400, 200}, {100, 0});
  RectTransform* fill = MakeElement(&panel->gameObject(), "Fill", {0, 0}, {0.5f, 1}, {-20, -20});
  // Panel: x 740-400/2 .. +400 = 440..840, y 860..1060; the fill takes its left half less 10 a side.
  EXPECT_TRUE(RectNear(fill->ScreenRect(), {450, 870, 180, 180}));

  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_TRUE(RectNear(panel->ScreenRect(), {540, 910, 200, 100})) << "scaled about its pivot";
  EXPECT_TRUE(RectNear(fill->ScreenRect(), {545, 915, 90, 90}));
  panel->transform().SetLocalScale({1, 1, 1});

  // Setting a size keeps the anchors: the stretched fill ends up 300 wide, its sizeDelta moves.
  fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(fill->rect().width, 300, 0.01f);
  EXPECT_NEAR(fill->sizeDelta().x, 100, 0.01f);
  EXPECT_EQ(fill->anchorMax(), (Vector2{0.5f, 1}));
  fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  EXPECT_NEAR(fill->rect().height, 50, 0.01f);

  // The local position is the pivot's place in the parent's space; setting it moves the anchored one.
  EXPECT_NEAR(fill->localPosition().x, -100, 0.01f);
  fill->SetLocalPosition({0, 30});
  EXPECT_EQ(fill->anchoredPosition(), (Vector2{100, 30}));
  EXPECT_NEAR(fill->localPosition().y, 30, 0.01f);
}
