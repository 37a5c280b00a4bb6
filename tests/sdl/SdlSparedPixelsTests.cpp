// The software renderer is spared pixels that cannot change the picture: which texels of an
// image show and whether it is opaque (read once, when the image is made into a texture), an
// opaque image at full alpha copied rather than blended, and a turned or mirrored quad's
// triangles clipped to where its visible texels can land. Each must draw exactly the pixels the
// plain way draws.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "platform/drivers/sdl/SdlTextureCache.hpp"
#include "platform/render/DrawList.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// An image whose pixels `paint` gives as (x, y) → ARGB, saved as a PNG in `folder`.
void SavePng(const Vantorel::Testing::TempFolder& folder, const std::string& name, int width, int height,
             Uint32 (*paint)(int x, int y), Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  Surface argb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  ASSERT_TRUE(argb);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Uint32 pixel = paint(x, y);
      std::memcpy(static_cast<Uint8*>(argb->pixels) + y * argb->pitch + x * 4, &pixel, sizeof pixel);
    }
  }
  Surface saved(format == SDL_PIXELFORMAT_ARGB8888 ? nullptr : SDL_ConvertSurfaceFormat(argb.get(), format, 0),
                SDL_FreeSurface);
  ASSERT_EQ(IMG_SavePNG(saved ? saved.get() : argb.get(), (folder / name).c_str()), 0) << IMG_GetError();
}

// 24 × 20 texels: see-through margins (5 left, 3 top, 2 right, 6 bottom) round a patch of
// colours at every alpha, with a few see-through texels inside it.
Uint32 Patch(int x, int y) {
  if (x < 5 || y < 3 || x >= 22 || y >= 14) return 0;
  if ((x * 7 + y * 3) % 11 == 0) return 0;
  const Uint32 alpha = 40 + static_cast<Uint32>((x * 13 + y * 29) % 216);
  return alpha << 24 | static_cast<Uint32>(x * 11) << 16 | static_cast<Uint32>(y * 17) << 8 | 0x40;
}

class SparedPixelsTest : public ::testing::Test {
 protected:
  SparedPixelsTest()
      : target_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(target_.get()), SDL_DestroyRenderer) {
    SavePng(folder_, "Patch.png", 24, 20, Patch);
    SavePng(folder_, "Opaque.png", 4, 4, [](int, int) -> Uint32 { return 0xFFFF0000; });
    drawer_ = std::make_unique<Engine::SdlDrawListRenderer>(renderer_.get(), folder_.Path());
  }
  ~SparedPixelsTest() override { drawer_.reset(); }

  std::vector<Uint32> Picture(const Engine::DrawList& list) {
    drawer_->Draw(list);
    std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(&pixels[static_cast<size_t>(y) * kWidth], static_cast<Uint8*>(target_->pixels) + y * target_->pitch,
                  kWidth * sizeof(Uint32));
    for (Uint32& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }
  SDL_Color PixelAt(const std::vector<Uint32>& picture, int x, int yUp) const {
    const Uint32 pixel = picture[static_cast<size_t>(kHeight - 1 - yUp) * kWidth + static_cast<size_t>(x)];
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
  }

  // A quad of `image` centred at (x, y) (pixels, y up), `width` × `height`, turned by `degrees`
  // counter-clockwise, mirrored left to right when `mirrored`.
  static Engine::DrawCommand Quad(const std::string& image, float x, float y, float width, float height, float degrees,
                                  bool mirrored = false) {
    Engine::DrawCommand quad;
    quad.image = image;
    quad.color = Engine::Color::White();
    const float turn = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    const float side = mirrored ? -1.0f : 1.0f;
    const float dx[4] = {-width / 2 * side, width / 2 * side, width / 2 * side, -width / 2 * side};
    const float dy[4] = {-height / 2, -height / 2, height / 2, height / 2};
    for (int i = 0; i < 4; ++i) quad.corners[i] = Engine::Vector2{x + dx[i] * c - dy[i] * s, y + dx[i] * s + dy[i] * c};
    return quad;
  }
  // Bands of solid colour under everything, so that blending shows.
  static void AddGround(Engine::DrawList& list) {
    for (int band = 0; band < 8; ++band) {
      Engine::DrawCommand fill;
      fill.color = Engine::Color{0.1f + 0.1f * static_cast<float>(band), 0.5f, 0.9f - 0.1f * static_cast<float>(band), 1};
      const float left = static_cast<float>(band) * kWidth / 8.0f;
      const float right = left + kWidth / 8.0f;
      fill.corners = {Engine::Vector2{left, 0}, Engine::Vector2{right, 0}, Engine::Vector2{right, kHeight},
                      Engine::Vector2{left, kHeight}};
      list.Add(fill);
    }
  }

  Vantorel::Testing::TempFolder folder_;
  Surface target_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<Engine::SdlDrawListRenderer> drawer_;
};

// What the cache reads of each kind of image when it makes its texture.
TEST_F(SparedPixelsTest, TheTextureCacheKnowsWhichTexelsShowAndWhetherAnImageIsOpaque) {
  SavePng(folder_, "NoAlpha.png", 6, 5, [](int x, int y) -> Uint32 { return 0xFF000000u | static_cast<Uint32>(x * 40 + y); },
          SDL_PIXELFORMAT_RGB24);
  SavePng(folder_, "OneSoftTexel.png", 6, 5, [](int x, int y) -> Uint32 { return x == 5 && y == 0 ? 0xFE00FF00 : 0xFF00FF00; });
  SavePng(folder_, "OneFaintTexel.png", 6, 5, [](int x, int y) -> Uint32 { return x == 4 && y == 1 ? 0x01FFFFFF : 0; });
  SavePng(folder_, "Clear.png", 6, 5, [](int, int) -> Uint32 { return 0x00FFFFFF; });
  std::ofstream(folder_ / "Full.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><rect width="16" height="16" fill="#00ff00"/></svg>)";
  std::ofstream(folder_ / "Inset.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><rect x="4" y="2" width="8" height="10" fill="#00ff00"/></svg>)";
  Engine::SdlTextureCache cache(renderer_.get(), folder_.Path());

  struct Case {
    const char* image;
    int size;  // drawn at, for the SVGs
    SDL_Rect visible;
    bool opaque;
  };
  const Case cases[] = {
      {"Opaque.png", 0, {0, 0, 4, 4}, true},
      {"NoAlpha.png", 0, {0, 0, 6, 5}, true},          // no alpha channel at all
      {"OneSoftTexel.png", 0, {0, 0, 6, 5}, false},    // alpha 254 in a corner: blended
      {"OneFaintTexel.png", 0, {4, 1, 1, 1}, false},   // alpha 1 still shows
      {"Clear.png", 0, {0, 0, 0, 0}, false},           // nothing shows
      {"Patch.png", 0, {5, 3, 17, 11}, false},
      {"Full.svg", 32, {0, 0, 32, 32}, true},
      {"Inset.svg", 32, {8, 4, 16, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    const Engine::SdlTextureCache::Image image = cache.GetImage(c.image, c.size, c.size);
    ASSERT_NE(image.texture, nullptr);
    const SDL_Rect& visible = image.coverage.visible;
    EXPECT_EQ(visible.x, c.visible.x);
    EXPECT_EQ(visible.y, c.visible.y);
    EXPECT_EQ(visible.w, c.visible.w);
    EXPECT_EQ(visible.h, c.visible.h);
    EXPECT_EQ(image.coverage.opaque, c.opaque);
    // Found again, it is the same texture and the same knowledge.
    const Engine::SdlTextureCache::Image again = cache.GetImage(c.image, c.size, c.size);
    EXPECT_EQ(again.texture, image.texture);
    EXPECT_EQ(again.coverage.opaque, c.opaque);
  }
  EXPECT_EQ(cache.texturesRasterised(), static_cast<long>(std::size(cases)));
}

// Quads of an image with see-through margins, turned, mirrored, skewed, cut to a part, tinted,
// faded, magnified, shrunk, partly off the target or clipped, drawn over coloured bands: with
// the triangles clipped to the visible texels' reach, every pixel is the same as without.
TEST_F(SparedPixelsTest, ClippingTrianglesToTheVisibleTexelsDrawsExactlyTheSamePixels) {
  Engine::DrawList list;
  AddGround(list);
  const auto add = [&](Engine::DrawCommand quad) { list.Add(std::move(quad)); };
  for (int i = 0; i < 12; ++i) {
    const float degrees = -170.0f + 31.7f * static_cast<float>(i);
    add(Quad("Patch.png", 20.3f + 25.0f * static_cast<float>(i), 200.6f, 48.0f, 40.0f, degrees, i % 3 == 1));
  }
  // A sweep of angles, sizes and sub-pixel places, where SDL's rounding of vertices and texels
  // falls every way.
  for (int i = 0; i < 160; ++i) {
    const float f = static_cast<float>(i);
    add(Quad("Patch.png", std::fmod(13.37f * f, 300.0f) + 10.0f, std::fmod(7.91f * f, 220.0f) + 10.0f,
             14.0f + std::fmod(5.3f * f, 60.0f), 11.0f + std::fmod(3.7f * f, 50.0f), 7.3f * f, i % 2 == 0));
  }
  add(Quad("Patch.png", 40.5f, 130.25f, 48.0f, 40.0f, 0.0f, /*mirrored=*/true));   // upright, mirrored
  add(Quad("Patch.png", 140.0f, 120.0f, 240.0f, 200.0f, 12.0f));                    // ten times larger
  add(Quad("Patch.png", 95.7f, 40.2f, 12.0f, 10.0f, 20.0f));                        // half the size
  add(Quad("Patch.png", 3.0f, 5.0f, 48.0f, 40.0f, -37.0f));                         // partly off the target
  add(Quad("Patch.png", 318.0f, 238.0f, 48.0f, 40.0f, 71.0f, true));
  {
    auto quad = Quad("Patch.png", 200.0f, 60.0f, 72.0f, 60.0f, 8.0f);
    quad.uv = Engine::Rect{0.25f, 0.3f, 0.5f, 0.6f};  // a part of the image
    quad.color = Engine::Color{1.0f, 0.6f, 0.3f, 0.55f};
    add(quad);
  }
  for (const bool mirrored : {false, true}) {
    // Upright, but its part not on whole texels: not a copy of them, yet SDL's own rectangle.
    auto quad = Quad("Patch.png", mirrored ? 230.3f : 160.6f, 95.4f, 73.0f, 61.0f, 0.0f, mirrored);
    quad.uv = Engine::Rect{0.11f, 0.13f, 0.77f, 0.71f};
    add(quad);
  }
  {
    auto quad = Quad("Patch.png", 250.0f, 100.0f, 48.0f, 40.0f, -15.0f);
    quad.uv = Engine::Rect{0.0f, 0.0f, 0.2f, 0.25f};  // only the margins: nothing shows
    add(quad);
  }
  {
    auto quad = Quad("Patch.png", 150.0f, 170.0f, 48.0f, 40.0f, 25.0f);
    quad.materialFloats.Set("_OffsetX", 0.6f);  // a slanted parallelogram
    add(quad);
  }
  {
    auto quad = Quad("Patch.png", 280.0f, 170.0f, 48.0f, 40.0f, 5.0f);
    quad.corners[2].x += 9.0f;  // not a parallelogram: drawn unclipped
    add(quad);
  }
  {
    auto quad = Quad("Patch.png", 270.0f, 40.0f, 60.0f, 50.0f, 44.0f);
    quad.clip = Engine::Rect{255.0f, 20.0f, 30.0f, 35.0f};  // cut by its own clip
    add(quad);
  }
  {
    auto quad = Quad("Patch.png", 60.0f, 60.0f, 48.0f, 40.0f, 33.0f);
    quad.clip = Engine::Rect{0.0f, 0.0f, 0.0f, 0.0f};  // a clip of nothing
    add(quad);
  }

  drawer_->SetClipToVisibleTexels(false);
  const std::vector<Uint32> plain = Picture(list);
  drawer_->SetClipToVisibleTexels(true);
  const std::vector<Uint32> clipped = Picture(list);
  drawer_->SetClipToVisibleTexels(false);
  Engine::DrawList ground;
  AddGround(ground);
  const std::vector<Uint32> bare = Picture(ground);

  size_t differing = 0;
  size_t drawn = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] != clipped[i]) ++differing;
    if (plain[i] != bare[i]) ++drawn;
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(drawn, 20000u);  // the quads did draw
}

// An opaque image at full alpha replaces what lies under it; faded, the same image still
// blends, upright or turned, and so does a solid fill; the image's own mode is restored for the
// next quad that draws it. At no alpha it leaves the target alone.
TEST_F(SparedPixelsTest, AnOpaqueImageReplacesWhatIsUnderItOnlyAtFullAlpha) {
  Engine::DrawList list;
  Engine::DrawCommand blue;
  blue.color = Engine::Color{0, 0, 1, 1};
  blue.corners = {Engine::Vector2{0, 0}, Engine::Vector2{kWidth, 0}, Engine::Vector2{kWidth, kHeight},
                  Engine::Vector2{0, kHeight}};
  list.Add(blue);
  list.Add(Quad("Opaque.png", 40, 120, 40, 40, 0));
  auto faded = Quad("Opaque.png", 100, 120, 40, 40, 0);
  faded.color.a = 0.5f;
  list.Add(faded);
  auto turnedFaded = Quad("Opaque.png", 160, 120, 40, 40, 30);
  turnedFaded.color.a = 0.5f;
  list.Add(turnedFaded);
  list.Add(Quad("Opaque.png", 220, 120, 40, 40, 30));
  auto fill = blue;
  fill.color = Engine::Color{1, 1, 1, 0.5f};
  fill.corners = {Engine::Vector2{260, 100}, Engine::Vector2{300, 100}, Engine::Vector2{300, 140},
                  Engine::Vector2{260, 140}};
  list.Add(fill);
  auto gone = Quad("Opaque.png", 40, 50, 40, 40, 30);
  gone.color.a = 0;
  list.Add(gone);
  const std::vector<Uint32> picture = Picture(list);

  struct Expected {
    int x;
    SDL_Color color;
  };
  for (const Expected& e : {Expected{40, {255, 0, 0, 255}}, Expected{100, {128, 0, 127, 255}},
                            Expected{160, {128, 0, 127, 255}}, Expected{220, {255, 0, 0, 255}},
                            Expected{280, {128, 128, 255, 255}}}) {
    SCOPED_TRACE(e.x);
    const SDL_Color seen = PixelAt(picture, e.x, 120);
    EXPECT_NEAR(seen.r, e.color.r, 2);
    EXPECT_NEAR(seen.g, e.color.g, 2);
    EXPECT_NEAR(seen.b, e.color.b, 2);
  }
  // At no alpha nothing shows.
  const SDL_Color under = PixelAt(picture, 40, 50);
  EXPECT_EQ(under.r, 0);
  EXPECT_EQ(under.b, 255);
}

}  // namespace
