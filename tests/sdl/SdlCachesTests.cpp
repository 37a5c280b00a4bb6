// What the SDL back-end keeps between frames: textures and text pictures within their budgets
// (what is drawn every frame stays), sizes rounded to steps so an animation reuses a picture,
// and a label's layout kept until what it depends on changes.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/sdl/ByteBudgetCache.hpp"
#include "platform/drivers/sdl/RasterSize.hpp"
#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "platform/drivers/sdl/SdlTextRenderer.hpp"
#include "platform/drivers/sdl/SdlTextureCache.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/TextMesh.hpp"
#include "tests/sdl/SdlFixture.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

TEST(ByteBudgetCache, DropsTheLeastRecentlyUsedToKeepItsBudgetAndKeepsWhatWasUsedLast) {
  std::vector<int> released;
  {
    Engine::ByteBudgetCache<std::string, int> cache(100, [&](int& value) { released.push_back(value); });
    auto add = [&](const std::string& key, int value, size_t bytes) {
      cache.Insert(key, value, bytes);
      cache.Trim();
    };
    add("a", 1, 40);
    add("b", 2, 40);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now more recent than "b"
    add("c", 3, 40);                      // 120 bytes: the least recently used, "b", goes
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_TRUE(cache.Contains("c"));
    EXPECT_EQ(cache.bytes(), 80u);

    // Replacing an entry releases the old value and counts only the new one.
    add("c", 4, 10);
    EXPECT_EQ(released, (std::vector<int>{2, 3}));
    EXPECT_EQ(cache.bytes(), 50u);
    ASSERT_NE(cache.Find("c"), nullptr);
    EXPECT_EQ(*cache.Find("c"), 4);

    // One entry over the whole budget is kept (it is about to be drawn), alone.
    add("huge", 5, 500);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.Contains("huge"));
    EXPECT_EQ(released, (std::vector<int>{2, 3, 1, 4}));
  }
  // What is left is released with the cache.
  EXPECT_EQ(released, (std::vector<int>{2, 3, 1, 4, 5}));
}

// Room made for a value about to be added drops the least recently used first, so the kept
// values and the new one stay within the budget together; the one used last still stays.
TEST(ByteBudgetCache, MakesRoomForAValueBeforeItIsAdded) {
  std::vector<int> released;
  Engine::ByteBudgetCache<std::string, int> cache(100, [&](int& value) { released.push_back(value); });
  cache.Insert("a", 1, 40);
  cache.Insert("b", 2, 40);
  cache.Trim(20);  // 80 + 20 fits: nothing goes
  EXPECT_TRUE(released.empty());
  cache.Trim(30);  // 80 + 30 does not: "a", used longest ago, goes
  EXPECT_EQ(released, std::vector<int>{1});
  cache.Insert("c", 3, 30);
  EXPECT_LE(cache.bytes(), 100u);
  cache.Trim(500);  // more than the whole budget: all but the one used last go
  EXPECT_EQ(released, (std::vector<int>{1, 2}));
  EXPECT_TRUE(cache.Contains("c"));
}

TEST(RasterSize, IsExactForSmallSizesAndRoundsUpBySteps16ToAnOctaveAbove) {
  struct Case {
    int pixels, raster;
  };
  for (const Case c : {Case{-3, 1}, Case{1, 1}, Case{31, 31}, Case{32, 32}, Case{33, 34}, Case{63, 64}, Case{64, 64},
                       Case{65, 68}, Case{100, 100}, Case{101, 104}, Case{192, 192}, Case{193, 200}, Case{1000, 1024},
                       Case{4096, 4096}}) {
    EXPECT_EQ(Engine::RasterSize(c.pixels), c.raster) << c.pixels;
  }
  // Never smaller, never more than a sixteenth larger.
  for (int pixels = 1; pixels < 5000; ++pixels) {
    const int raster = Engine::RasterSize(pixels);
    ASSERT_GE(raster, pixels);
    ASSERT_LE((raster - pixels) * 16, pixels) << pixels;
  }
}

class SdlCachesTest : public Vantorel::Testing::SdlSceneFixture {
 protected:
  SdlCachesTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        drawer_(std::make_unique<Engine::SdlDrawListRenderer>(renderer_.get(), VANTOREL_SDL_TEST_DATA)) {}
  ~SdlCachesTest() override { drawer_.reset(); }

  Rgb Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* pixel = row + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }
  static bool IsGreen(Rgb p) { return p.g > 200 && p.r < 60 && p.b < 60; }
  static bool IsWhite(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }

  // A one-run text of the label's kind, drawn on its own.
  static Engine::DrawCommand Label(const std::string& text, const void* source, float size = 30) {
    Engine::DrawCommand command;
    command.kind = Engine::DrawKind::Text;
    Engine::TextRun run;
    run.text = text;
    run.color = Engine::Color::White();
    run.size = size;
    command.runs = {run};
    command.font = "DejaVuSans";
    command.rect = Engine::Rect{10, 10, 400, 60};
    command.source = static_cast<const Engine::Object*>(source);
    return command;
  }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<Engine::SdlDrawListRenderer> drawer_;
};

// A counter changing every frame beside a title that does not: the pictures stay within the
// budget, and the title, drawn every frame, is never rasterised again.
TEST_F(SdlCachesTest, TextPicturesStayWithinTheirBudgetAndWhatIsDrawnEveryFrameStays) {
  constexpr size_t kBudget = 64 * 1024;
  Engine::SdlTextRenderer texts(renderer_.get(), {}, Engine::SdlTextRenderer::kFontFolder, kBudget);
  const int title = 0;
  const int counter = 0;
  for (int frame = 0; frame < 300; ++frame) {
    texts.Draw(Label("Gold", &title), kHeight);
    texts.Draw(Label(std::to_string(100000 + frame * 7), &counter), kHeight);
    ASSERT_LE(texts.textureBytes(), kBudget) << frame;
  }
  EXPECT_EQ(texts.textsRasterised(), 1 + 300);
  EXPECT_GT(texts.textureBytes(), kBudget / 2);  // the budget is used, not emptied
}

// Text pictures are held to the bytes of a screen of pixels (never under the least budget); the
// draw-list renderer fits them to the screen it draws, and a smaller screen drops the pictures
// drawn longest ago while the one drawn last stays.
TEST_F(SdlCachesTest, TextPicturesAreHeldToOneScreenOfPixelsAndASmallerScreenDropsTheOldestFirst) {
  struct Case {
    int width, height;
    size_t budget;
  };
  const Case cases[] = {
      {1, 1, Engine::SdlTextRenderer::kLeastTextureBudgetBytes},
      {540, 960, Engine::TextureBytes(540, 960)},
      {1080, 1920, Engine::TextureBytes(1080, 1920)},
  };
  Engine::SdlTextRenderer texts(renderer_.get());
  for (const Case& c : cases) {
    texts.FitTextureBudgetToScreen(c.width, c.height);
    EXPECT_EQ(texts.textureBudgetBytes(), c.budget) << c.width << " x " << c.height;
  }

  // At the phone's size, counters whose pictures take more than the least budget, then a title.
  std::vector<int> counters(40);
  for (size_t i = 0; i < counters.size(); ++i) texts.Draw(Label("Score " + std::to_string(1000000 + i), &counters[i], 40), kHeight);
  const int title = 0;
  texts.Draw(Label("Gold", &title, 40), kHeight);
  ASSERT_GT(texts.textureBytes(), Engine::SdlTextRenderer::kLeastTextureBudgetBytes);
  const long rasterised = texts.textsRasterised();

  texts.FitTextureBudgetToScreen(1, 1);
  EXPECT_LE(texts.textureBytes(), Engine::SdlTextRenderer::kLeastTextureBudgetBytes);
  texts.Draw(Label("Gold", &title, 40), kHeight);
  EXPECT_EQ(texts.textsRasterised(), rasterised);  // drawn last, kept
  texts.Draw(Label("Score 1000000", &counters[0], 40), kHeight);
  EXPECT_EQ(texts.textsRasterised(), rasterised + 1);  // drawn first, gone

  drawer_->Draw(BuildFrame());
  EXPECT_EQ(drawer_->Texts().textureBudgetBytes(), Engine::TextureBytes(kWidth, kHeight));
}

// Images drawn at ever new sizes (a sprite drawn at 20 sizes) stay within the budget, while
// the one drawn between them each time is kept.
TEST_F(SdlCachesTest, ImageTexturesStayWithinTheirBudgetAndWhatIsDrawnEveryFrameStays) {
  const size_t budget = Engine::TextureBytes(30, 30) * 4;
  Engine::SdlTextureCache cache(renderer_.get(), VANTOREL_SDL_TEST_DATA, budget);
  for (int side = 10; side < 30; ++side) {
    ASSERT_NE(cache.Get("Red.png", 50, 50), nullptr);
    ASSERT_NE(cache.Get("Green.svg", side, side), nullptr);
    ASSERT_LE(cache.bytes(), budget) << side;
  }
  // The PNG once, and the SVG once per size.
  EXPECT_EQ(cache.texturesRasterised(), 1 + 20);
  EXPECT_GE(cache.size(), 2u);
}

// Image textures are held to a few screens of pixels (never under the least budget); the
// draw-list renderer fits them to the screen it draws, and a smaller screen drops the images
// drawn longest ago while the one drawn last stays.
TEST_F(SdlCachesTest, ImageTexturesAreHeldToAFewScreensOfPixelsAndASmallerScreenDropsTheOldestFirst) {
  struct Case {
    int width, height;
    size_t budget;
  };
  constexpr size_t kScreens = Engine::SdlTextureCache::kScreensOfImages;
  const Case cases[] = {
      {1, 1, Engine::SdlTextureCache::kLeastBudgetBytes},
      {0, -5, Engine::SdlTextureCache::kLeastBudgetBytes},
      {540, 960, kScreens * Engine::TextureBytes(540, 960)},
      {1080, 1920, kScreens * Engine::TextureBytes(1080, 1920)},
  };
  Engine::SdlTextureCache cache(renderer_.get(), VANTOREL_SDL_TEST_DATA);
  for (const Case& c : cases) {
    cache.FitBudgetToScreen(c.width, c.height);
    EXPECT_EQ(cache.budgetBytes(), c.budget) << c.width << " x " << c.height;
  }

  // At the phone's size, the green sprite at 5 sizes of 600 to 800 pixels a side (about 10 MB,
  // more than the least budget), then the red PNG.
  for (int side = 600; side <= 800; side += 50) ASSERT_NE(cache.Get("Green.svg", side, side), nullptr) << side;
  ASSERT_NE(cache.Get("Red.png", 50, 50), nullptr);
  ASSERT_GT(cache.bytes(), Engine::SdlTextureCache::kLeastBudgetBytes);
  const long rasterised = cache.texturesRasterised();

  cache.FitBudgetToScreen(1, 1);
  EXPECT_LE(cache.bytes(), Engine::SdlTextureCache::kLeastBudgetBytes);
  ASSERT_NE(cache.Get("Red.png", 50, 50), nullptr);
  EXPECT_EQ(cache.texturesRasterised(), rasterised);  // drawn last, kept
  ASSERT_NE(cache.Get("Green.svg", 512, 512), nullptr);
  EXPECT_EQ(cache.texturesRasterised(), rasterised + 1);  // drawn first, gone

  drawer_->Draw(BuildFrame());
  EXPECT_EQ(drawer_->Textures().budgetBytes(), kScreens * Engine::TextureBytes(kWidth, kHeight));
}

// The green sprite (192 pixels a side) grows by 3 % over 12 frames: its sizes, 194 to 199
// pixels, round up to one step of 200, rasterised once; each frame still fills its quad exactly.
TEST_F(SdlCachesTest, ASpriteGrowingALittleReusesOnePictureAndStillFillsItsQuad) {
  panel->gameObject().SetActive(false);
  red->gameObject().SetActive(false);
  green->transform().SetLocalScale({1.01f, 1.01f, 1});
  drawer_->Draw(BuildFrame());
  const long before = drawer_->texturesRasterised();
  std::set<int> sides;
  for (int frame = 1; frame <= 12; ++frame) {
    const float scale = 1.01f + 0.0325f * static_cast<float>(frame) / 12;
    green->transform().SetLocalScale({scale, scale, 1});
    const Engine::DrawList& list = BuildFrame();
    drawer_->Draw(list);
    const Engine::DrawCommand& quad = CommandOf(list, green);
    const int left = static_cast<int>(std::ceil(quad.corners[0].x));
    const int right = static_cast<int>(std::floor(quad.corners[1].x));
    const int top = kHeight - static_cast<int>(std::floor(quad.corners[3].y));
    const int bottom = kHeight - static_cast<int>(std::ceil(quad.corners[0].y));
    sides.insert(right - left);
    const int middle = (top + bottom) / 2;
    EXPECT_TRUE(IsGreen(Pixel(left + 1, middle))) << frame;
    EXPECT_TRUE(IsGreen(Pixel(right - 2, middle))) << frame;
    EXPECT_TRUE(IsGreen(Pixel((left + right) / 2, top + 1))) << frame;
    EXPECT_TRUE(IsGreen(Pixel((left + right) / 2, bottom - 2))) << frame;
    EXPECT_FALSE(IsGreen(Pixel(right + 2, middle))) << frame;
    EXPECT_FALSE(IsGreen(Pixel(left - 3, middle))) << frame;
  }
  EXPECT_GE(sides.size(), 4u);  // it did grow on screen
  EXPECT_EQ(drawer_->texturesRasterised(), before);
}

// The label (60 units on a half-size canvas) grows from 41 to 42 pixels: both draw from the
// pictures rasterised at 42, the smaller one scaled down to its own size.
TEST_F(SdlCachesTest, ALabelGrowingALittleReusesItsPicturesAtTheirOwnSize) {
  panel->gameObject().SetActive(false);
  red->gameObject().SetActive(false);
  green->gameObject().SetActive(false);
  button->gameObject().SetActive(false);
  label->SetAlignment(Engine::TextAnchor::MiddleLeft);
  auto rightmostWhite = [&](const Engine::DrawList& list) {
    const Engine::DrawCommand& text = CommandOf(list, label);
    const int top = kHeight - static_cast<int>(text.rect.yMax());
    int right = -1;
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(text.rect.height), kHeight); ++y)
      for (int x = static_cast<int>(text.rect.x); x < std::min(static_cast<int>(text.rect.xMax()), kWidth); ++x)
        if (IsWhite(Pixel(x, y))) right = std::max(right, x);
    return right;
  };
  label->SetFontSize(84);  // 42 pixels
  const Engine::DrawList& large = BuildFrame();
  drawer_->Draw(large);
  const int largeRight = rightmostWhite(large);
  const long rasterised = drawer_->textsRasterised();
  for (float size = 83.75f; size >= 82; size -= 0.25f) {
    label->SetFontSize(size);
    drawer_->Draw(BuildFrame());
  }
  EXPECT_EQ(drawer_->textsRasterised(), rasterised);
  // At 41 pixels the line is a fortieth shorter: "Vantorel wins" ends a few pixels earlier.
  const int smallRight = rightmostWhite(Engine::RenderWorld::Current().LastFrame());
  const int start = static_cast<int>(CommandOf(Engine::RenderWorld::Current().LastFrame(), label).rect.x);
  EXPECT_LT(smallRight, largeRight);
  EXPECT_NEAR(smallRight - start, (largeRight - start) * 41.0 / 42.0, 2.0);
}

// A label drawn frame after frame is laid out once; a change to what its lines depend on (its
// text, font, size, width, boldness) lays it out again, one that does not (its colour, alpha or
// place) does not.
TEST_F(SdlCachesTest, ALabelIsLaidOutAgainOnlyWhenWhatItsLinesDependOnChanges) {
  drawer_->Draw(BuildFrame());
  Engine::SdlTextRenderer& texts = drawer_->Texts();
  auto* rect = label->gameObject().GetComponent<Engine::RectTransform>();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool laidOutAgain;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"colour", [&] { label->SetColor({1, 0, 0, 1}); }, false},
      {"alpha", [&] { label->SetColor({1, 0, 0, 0.5f}); }, false},
      {"place", [&] { rect->SetAnchoredPosition({30, -480}); }, false},
      {"height", [&] { rect->SetSizeDelta({900, 200}); }, false},
      {"text", [&] { label->SetText("Vantorel <b>loses</b>"); }, true},
      {"font", [&] { label->SetFont("DejaVuSerif"); }, true},
      {"size", [&] { label->SetFontSize(50); }, true},
      {"width", [&] { rect->SetSizeDelta({600, 200}); }, true},
      {"bold", [&] { label->SetText("<b>Vantorel </b>loses"); }, true},  // the same runs, bold swapped
      {"wrap", [&] { label->SetWrap(false); }, true},
  };
  for (const Case& c : cases) {
    c.apply();
    const long before = texts.layoutsComputed();
    drawer_->Draw(BuildFrame());
    EXPECT_EQ(texts.layoutsComputed() - before, c.laidOutAgain ? 1 : 0) << c.change;
    // Once laid out again, it is kept for the frames after.
    drawer_->Draw(BuildFrame());
    drawer_->Draw(BuildFrame());
    EXPECT_EQ(texts.layoutsComputed() - before, c.laidOutAgain ? 1 : 0) << c.change << ", the frames after";
  }
  // A component bending the label reads the glyphs the back-end drew: from the same layout.
  Engine::TextMeshLayout::SetLayouter([&](const Engine::DrawCommand& text) { return texts.Measure(text); });
  struct ResetLayouter {
    ~ResetLayouter() { Engine::TextMeshLayout::SetLayouter(nullptr); }
  } reset;
  const long before = texts.layoutsComputed();
  EXPECT_EQ(label->ForceMeshUpdate().characters.size(), std::string("Vantorel loses").size());
  EXPECT_EQ(texts.layoutsComputed(), before);
}

// Kept layouts are told apart by what they were made from, not only by the label that drew
// them: two texts drawn for one source in turn are each drawn as themselves.
TEST_F(SdlCachesTest, TwoTextsOfOneSourceAreEachLaidOutAsThemselves) {
  Engine::SdlTextRenderer& texts = drawer_->Texts();
  const int source = 0;
  const Engine::TextMeshInfo shortText = texts.Measure(Label("ab", &source));
  const Engine::TextMeshInfo longText = texts.Measure(Label("abcdef", &source));
  EXPECT_EQ(shortText.characters.size(), 2u);
  ASSERT_EQ(longText.characters.size(), 6u);
  EXPECT_GT(longText.bounds.width, shortText.bounds.width * 2);
  EXPECT_EQ(texts.Measure(Label("ab", &source)).bounds.width, shortText.bounds.width);
}

// Word wrap of a long paragraph: every line fits the rect, no line could have taken the next
// line's first word, and the words keep their order.
TEST_F(SdlCachesTest, ALongParagraphWrapsIntoLinesThatFitTheirRoomAndTakeAllTheyCan) {
  std::string paragraph;
  for (int i = 0; i < 400; ++i) paragraph += (i ? " " : "") + std::string(i % 3 == 0 ? "battle" : i % 3 == 1 ? "of" : "kings");
  Engine::DrawCommand command = Label(paragraph, nullptr, 20);
  constexpr float kRoom = 300;
  command.rect = Engine::Rect{0, 0, kRoom, 2000};
  const Engine::TextMeshInfo info = drawer_->Texts().Measure(command);
  ASSERT_EQ(info.characters.size(), paragraph.size());
  // The lines by baseline, top first: where their visible characters start and end, and where
  // their first word ends.
  struct Line {
    float baseline, left, right, firstWordRight;
    bool inFirstWord;
  };
  std::vector<Line> lines;
  float space = 0;
  for (size_t i = 0; i < info.characters.size(); ++i) {
    const Engine::TextMeshCharacter& c = info.characters[i];
    if (!c.isVisible) {
      if (!lines.empty()) lines.back().inFirstWord = false;
      space = std::max(space, c.baselineRight - c.baselineLeft);
      continue;
    }
    if (lines.empty() || c.baseline != lines.back().baseline) {
      if (!lines.empty()) {
        ASSERT_LT(c.baseline, lines.back().baseline) << "character " << i << " went up a line";
      }
      lines.push_back({c.baseline, c.baselineLeft, c.baselineRight, c.baselineRight, true});
    }
    lines.back().right = c.baselineRight;
    if (lines.back().inFirstWord) lines.back().firstWordRight = c.baselineRight;
  }
  ASSERT_GT(lines.size(), 20u);
  ASSERT_GT(space, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].right - lines[i].left, kRoom) << "line " << i;
    if (i + 1 == lines.size()) break;
    const float nextWord = lines[i + 1].firstWordRight - lines[i + 1].left;
    EXPECT_GT(lines[i].right - lines[i].left + space + nextWord, kRoom - 1) << "line " << i << " had room left";
  }
}

}  // namespace
