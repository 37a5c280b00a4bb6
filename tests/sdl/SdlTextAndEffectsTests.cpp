// What the SDL back-end makes of an inline sprite in a text, a text's font, a bent text, the
// debug lines and a skewed sprite. Each test leaves its picture in the working folder
// (text-inline-sprite.png, text-fonts.png, text-warped.png, debug-lines.png, sprite-skew.png)
// for a person to look at, and checks regions of it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app_core/template_leftovers/WarpTextTool.hpp"
#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/DebugLines.hpp"
#include "platform/render/PngEncoding.hpp"
#include "platform/render/QuadSkew.hpp"
#include "platform/ui/TextSpriteAsset.hpp"
#include "tests/sdl/SdlFixture.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

class SdlTextAndEffectsTest : public Vantorel::Testing::SdlSceneFixture {
 protected:
  SdlTextAndEffectsTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        drawer_(std::make_unique<Engine::SdlDrawListRenderer>(renderer_.get(), VANTOREL_SDL_TEST_DATA)) {
    // The window's text renderer lays bent labels out, as the video driver arranges.
    Engine::TextMeshLayout::SetLayouter([this](const Engine::DrawCommand& text) { return drawer_->Texts().Measure(text); });
    Engine::DebugLines::Clear();
  }
  ~SdlTextAndEffectsTest() override {
    Engine::TextMeshLayout::SetLayouter(nullptr);
    Engine::DebugLines::Clear();
    drawer_.reset();
  }

  void DrawAndSave(const char* file) {
    drawer_->Draw(BuildFrame());
    EXPECT_EQ(IMG_SavePNG(surface_.get(), file), 0) << IMG_GetError();
  }
  Rgb Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* pixel = row + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }
  // The pixels of a rect (SDL's, origin upper-left) that pass the test.
  template <class Test>
  int Count(SDL_Rect rect, Test test) const {
    int count = 0;
    for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.h, kHeight); ++y)
      for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.w, kWidth); ++x)
        if (test(Pixel(x, y))) ++count;
    return count;
  }
  static bool IsGreen(Rgb p) { return p.g > 200 && p.r < 60 && p.b < 60; }
  static bool IsWhite(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  static bool IsRed(Rgb p) { return p.r > 200 && p.g < 60 && p.b < 60; }
  // The label's rect in SDL's pixels.
  SDL_Rect LabelRect(const Engine::DrawList& list) const {
    const Engine::DrawCommand& text = CommandOf(list, label);
    return SDL_Rect{static_cast<int>(text.rect.x), kHeight - static_cast<int>(text.rect.yMax()),
                    static_cast<int>(text.rect.width), static_cast<int>(text.rect.height)};
  }
  // Mean row of the label's white pixels.
  double WhiteRow(SDL_Rect rect) const {
    double sum = 0;
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      for (int x = rect.x; x < rect.x + rect.w; ++x)
        if (IsWhite(Pixel(x, y))) {
          sum += y;
          ++count;
        }
    return count ? sum / count : -1;
  }
  void HideWorld() {
    red->gameObject().SetActive(false);
    green->gameObject().SetActive(false);
    tiles->gameObject().SetActive(false);
    panel->gameObject().SetActive(false);
    button->gameObject().SetActive(false);
  }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<Engine::SdlDrawListRenderer> drawer_;
};

TEST_F(SdlTextAndEffectsTest, AnInlineSpriteIsDrawnInTheTextBeforeTheNumber) {
  HideWorld();
  auto icons = std::make_shared<Engine::TextSpriteAsset>();
  icons->SetSprites({{"Icons/Green", "Green.svg", {0, 0, 1, 1}}});
  label->SetSpriteAsset(icons);
  label->SetAlignment(Engine::TextAnchor::MiddleLeft);
  label->SetText("<sprite=0>0");
  DrawAndSave("text-inline-sprite.png");
  const SDL_Rect rect = LabelRect(Engine::RenderWorld::Current().LastFrame());
  // Font size 60 on a half-size canvas: 30 pixels, so the icon is about 28 pixels square at the
  // rect's left end, the "0" right after it.
  const SDL_Rect icon{rect.x, rect.y, 30, rect.h};
  const SDL_Rect number{rect.x + 30, rect.y, 30, rect.h};
  EXPECT_GT(Count(icon, IsGreen), 300);
  EXPECT_EQ(Count(icon, IsWhite), 0);
  EXPECT_GT(Count(number, IsWhite), 30);
  EXPECT_EQ(Count(number, IsGreen), 0);
  // Without the sprite the tag stands as text: white characters where the icon was.
  label->SetText("<sprite=3>0");
  drawer_->Draw(BuildFrame());
  EXPECT_EQ(Count(icon, IsGreen), 0);
  EXPECT_GT(Count(icon, IsWhite), 30);
}

TEST_F(SdlTextAndEffectsTest, ATextIsDrawnInItsOwnFaceWhereThatFaceIsInstalled) {
  HideWorld();
  Engine::SdlTextRenderer& texts = drawer_->Texts();
  EXPECT_EQ(std::filesystem::path(texts.FaceFile("DejaVuSerif", false)).filename(), "DejaVuSerif.ttf");
  EXPECT_EQ(std::filesystem::path(texts.FaceFile("DejaVuSansMono", true)).filename(), "DejaVuSansMono-Bold.ttf");
  Engine::ScopedLogCapture log;
  EXPECT_EQ(std::filesystem::path(texts.FaceFile("Comic", false)).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(std::filesystem::path(texts.FaceFile("Comic", true)).filename(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(std::filesystem::path(texts.FaceFile("../../../etc/passwd", false)).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(log->Messages(Engine::LogType::Warning),
            (std::vector<std::string>{"The font 'Comic' is not installed; its text is drawn in DejaVuSans",
                                      "The font '../../../etc/passwd' is not installed; its text is drawn in DejaVuSans"}));

  // The monospaced face is wider than the proportional one for the same "iiii".
  label->SetAlignment(Engine::TextAnchor::MiddleLeft);
  label->SetText("iiiiiiii");
  auto rightmost = [&](SDL_Rect rect) {
    int right = -1;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      for (int x = rect.x; x < rect.x + rect.w; ++x)
        if (IsWhite(Pixel(x, y))) right = std::max(right, x);
    return right;
  };
  drawer_->Draw(BuildFrame());
  const SDL_Rect rect = LabelRect(Engine::RenderWorld::Current().LastFrame());
  const int sans = rightmost(rect);
  label->SetFont("DejaVuSansMono");
  DrawAndSave("text-fonts.png");
  const int mono = rightmost(rect);
  EXPECT_GT(mono - rect.x, (sans - rect.x) * 3 / 2) << sans << " " << mono;
}

TEST_F(SdlTextAndEffectsTest, AWarpedTextBendsItsCharactersAlongTheCurve) {
  HideWorld();
  label->SetText("WARPED TEXT");
  drawer_->Draw(BuildFrame());
  const SDL_Rect rect = LabelRect(Engine::RenderWorld::Current().LastFrame());
  const SDL_Rect leftQuarter{rect.x, rect.y - 60, rect.w / 2, rect.h + 60};
  const double straightRow = WhiteRow(leftQuarter);

  auto* tool = label->gameObject().AddComponent<BrannicGames::WarpTextTool>();
  tool->CurveScale = 20;  // the curve's top of 2 is 40 canvas units, 20 pixels here
  DrawAndSave("text-warped.png");
  ASSERT_FALSE(label->glyphPoses().empty());
  // The first hump lifts the left half: its letters stand higher (smaller rows) than before.
  EXPECT_LT(WhiteRow(leftQuarter), straightRow - 5);
  // The characters the back-end measures are those it draws: eleven, the space not visible.
  const Engine::TextMeshInfo& info = label->textInfo();
  ASSERT_EQ(info.characters.size(), 11U);
  EXPECT_FALSE(info.characters[6].isVisible);
  EXPECT_GT(info.bounds.width, 100);
}

TEST_F(SdlTextAndEffectsTest, DebugLinesAreDrawnOverTheWorldForTheirDuration) {
  if (!Engine::DebugLines::Enabled()) GTEST_SKIP() << "a build without development tools draws no debug lines";
  panel->gameObject().SetActive(false);  // the lines are under the canvases
  // A green cross over the red sprite at (-1.5, 0), one unit to each side.
  Engine::DebugLines::Add({-2.5f, 0, 0}, {-0.5f, 0, 0}, {0, 1, 0, 1}, 0.05f);
  Engine::DebugLines::Add({-1.5f, -1, 0}, {-1.5f, 1, 0}, {0, 1, 0, 1}, 0.05f);
  DrawAndSave("debug-lines.png");
  // 96 pixels a unit from (270, 480): the horizontal line runs along row 480 from x 30 to 222.
  EXPECT_GT(Count({40, 477, 170, 6}, IsGreen), 170);
  EXPECT_GT(Count({123, 390, 6, 180}, IsGreen), 170);
  // Around it the sprite still shows.
  EXPECT_TRUE(IsRed(Pixel(100, 420)));
  host_.StepFrames(4);
  drawer_->Draw(BuildFrame());
  EXPECT_EQ(Count({40, 477, 170, 6}, IsGreen), 0);
}

TEST_F(SdlTextAndEffectsTest, ASkewedSpriteLeansItsTopSidewaysAndKeepsItsFoot) {
  panel->gameObject().SetActive(false);
  green->gameObject().SetActive(false);
  red->SetFloat("_OffsetX", 0.5f);
  red->SetFloat("_OffsetY", -0.25f);
  DrawAndSave("sprite-skew.png");
  const Engine::DrawCommand& quad = CommandOf(Engine::RenderWorld::Current().LastFrame(), red);
  const auto skewed = Engine::SkewedCorners(quad);
  // The 2-unit sprite is 192 pixels tall: its top is 96 pixels to the right and 48 lower.
  const int top = kHeight - static_cast<int>(skewed[3].y) + 4;
  const int unskewedRight = static_cast<int>(quad.corners[1].x);
  EXPECT_TRUE(IsRed(Pixel(unskewedRight + 60, top)));
  EXPECT_FALSE(IsRed(Pixel(static_cast<int>(quad.corners[0].x) + 4, top)));
  // The foot stays where it was.
  const int foot = kHeight - static_cast<int>(quad.corners[0].y) - 3;
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(quad.corners[0].x) + 4, foot)));
  // What the unskewed top would have been is background now.
  EXPECT_FALSE(IsRed(Pixel(static_cast<int>(quad.corners[0].x) + 4, kHeight - static_cast<int>(quad.corners[3].y) + 2)));
}

TEST_F(SdlTextAndEffectsTest, ALabelsColourAndAlphaAreAppliedOnceNotTwice) {
  HideWorld();
  label->SetAlignment(Engine::TextAnchor::MiddleLeft);
  label->SetText("\u2588\u2588");  // full blocks: solid pixels of the text's colour
  auto brightest = [&](SDL_Rect rect) {
    int best = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      for (int x = rect.x; x < rect.x + rect.w; ++x) best = std::max(best, Pixel(x, y).g);
    return best;
  };
  const SDL_Color back = Engine::SdlDrawListRenderer::kBackground;
  struct Case {
    Engine::Color color;
    int expected;
  };
  for (const Case c : {Case{{0.5f, 0.5f, 0.5f, 1}, 128}, Case{{1, 1, 1, 0.5f}, (255 + back.g) / 2}}) {
    label->SetColor(c.color);
    drawer_->Draw(BuildFrame());
    EXPECT_NEAR(brightest(LabelRect(Engine::RenderWorld::Current().LastFrame())), c.expected, 6)
        << c.color.r << " " << c.color.a;
  }
}

TEST(PngEncodingThroughSdl, SdlImageReadsTheEncodedPixelsBack) {
  const Engine::ArgbImage image{3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF123456}};
  const std::string png = Engine::EncodePng(image);
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 3);
  EXPECT_EQ(argb->h, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch + x * 4),
                image.pixels[static_cast<size_t>(y * 3 + x)])
          << x << "," << y;
  SDL_FreeSurface(argb);
}

}  // namespace
