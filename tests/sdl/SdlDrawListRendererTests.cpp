// The SDL back-end rasterising a frame's draw list into a software surface: where things stand,
// what is drawn over what, and that an unchanged frame rasterises nothing again.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "tests/sdl/SdlFixture.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

class SdlDrawListRendererTest : public Vantorel::Testing::SdlSceneFixture {
 protected:
  SdlDrawListRendererTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        drawer_(std::make_unique<Engine::SdlDrawListRenderer>(renderer_.get(), VANTOREL_SDL_TEST_DATA)) {}
  ~SdlDrawListRendererTest() override { drawer_.reset(); }

  Rgb Pixel(SDL_Point at) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + at.y * surface_->pitch;
    const Uint8* pixel = row + at.x * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }
  static bool Near(Rgb pixel, Rgb expected) {
    return std::abs(pixel.r - expected.r) < 16 && std::abs(pixel.g - expected.g) < 16 &&
           std::abs(pixel.b - expected.b) < 16;
  }
  // How many pixels of a rect are not the background.
  int DrawnPixels(SDL_Rect rect) const {
    int drawn = 0;
    const SDL_Color back = Engine::SdlDrawListRenderer::kBackground;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      for (int x = rect.x; x < rect.x + rect.w; ++x) {
        if (!Near(Pixel({x, y}), {back.r, back.g, back.b})) ++drawn;
      }
    }
    return drawn;
  }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<Engine::SdlDrawListRenderer> drawer_;
};

TEST_F(SdlDrawListRendererTest, SpritesStandWhereTheDrawListPutsThemAndTheCanvasIsOverTheWorld) {
  const Engine::DrawList& list = BuildFrame();
  drawer_->Draw(list);

  const Engine::DrawCommand& redQuad = CommandOf(list, red);
  const SDL_Point redMiddle = Middle(redQuad);
  // The panel covers the sprites' middles; above it the sprites show.
  EXPECT_TRUE(Near(Pixel(redMiddle), {0, 0, 255}));
  const SDL_Point redTop{redMiddle.x, static_cast<int>(kHeight - redQuad.corners[3].y) + 10};
  EXPECT_TRUE(Near(Pixel(redTop), {255, 0, 0})) << redTop.x << "," << redTop.y;
  const SDL_Point greenTop{Middle(CommandOf(list, green)).x, redTop.y};
  EXPECT_TRUE(Near(Pixel(greenTop), {0, 255, 0}));
  EXPECT_TRUE(Near(Pixel(Middle(CommandOf(list, panel))), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(Middle(CommandOf(list, button->gameObject().GetComponent<Engine::Image>()))), {255, 255, 0}));
  // The board's first cell, left of the button: the red image at half brightness.
  EXPECT_TRUE(Near(Pixel(Middle(CommandOf(list, tiles))), {128, 0, 0}));
  // Nothing is drawn in the corners.
  const SDL_Color back = Engine::SdlDrawListRenderer::kBackground;
  EXPECT_TRUE(Near(Pixel({2, 2}), {back.r, back.g, back.b}));

  // The label's letters are drawn inside its rect.
  const Engine::DrawCommand& text = CommandOf(list, label);
  const SDL_Rect labelRect{static_cast<int>(text.rect.x), kHeight - static_cast<int>(text.rect.yMax()),
                           static_cast<int>(text.rect.width), static_cast<int>(text.rect.height)};
  EXPECT_GT(DrawnPixels(labelRect), 200);
}

TEST_F(SdlDrawListRendererTest, AnUnchangedFrameRasterisesNoTextureOrTextAgain) {
  drawer_->Draw(BuildFrame());
  const long textures = drawer_->texturesRasterised();
  const long texts = drawer_->textsRasterised();
  EXPECT_EQ(textures, 2);  // the PNG and the SVG at its drawn size
  EXPECT_EQ(texts, 2);      // the plain run and the bold one, each one piece on its line

  drawer_->Draw(BuildFrame());
  EXPECT_EQ(drawer_->texturesRasterised(), textures);
  EXPECT_EQ(drawer_->textsRasterised(), texts);

  // A fading label is drawn from the same texture; a changed one is rasterised anew.
  label->SetColor({1, 1, 1, 0.5f});
  drawer_->Draw(BuildFrame());
  EXPECT_EQ(drawer_->textsRasterised(), texts);
  label->SetText("Vantorel <b>loses</b>");
  drawer_->Draw(BuildFrame());
  EXPECT_GT(drawer_->textsRasterised(), texts);
}

TEST_F(SdlDrawListRendererTest, AnUprightQuadsCopyDrawsThePixelsOfItsGeometryToWithinAPixel) {
  // Beside the scene's quads (PNG, SVG, tinted tiles, solid panels): a sprite off the pixel
  // grid, a half-transparent one, and a part of an image.
  green->transform().SetPosition({1.4987f, 0.0031f, 0});
  red->SetColor({1, 1, 1, 0.5f});
  Engine::GameObject* part = host_.Scenes().CreateGameObject("Part");
  part->transform().SetPosition({0, 3, 0});
  part->AddComponent<Engine::SpriteRenderer>()->SetSprite(Engine::Sprite::Make("Red.png", {2, 1}, {0.5f, 0.5f}, Engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));
  const Engine::DrawList& list = BuildFrame();

  const auto picture = [&](bool copy) {
    drawer_->SetCopyUprightQuads(copy);
    drawer_->Draw(list);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels.push_back(Pixel({x, y}));
    }
    return pixels;
  };
  const std::vector<Rgb> geometry = picture(false);
  const std::vector<Rgb> copied = picture(true);
  const auto at = [](const std::vector<Rgb>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(std::clamp(y, 0, kHeight - 1)) * kWidth + static_cast<size_t>(std::clamp(x, 0, kWidth - 1))];
  };
  // A pixel that differs must be one the other picture has beside it: an edge moved by a pixel
  // at most, never a colour, a place or a size that is off.
  int differing = 0;
  int unexplained = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb mine = at(copied, x, y);
      if (Near(mine, at(geometry, x, y))) continue;
      ++differing;
      bool beside = false;
      for (int dy = -1; dy <= 1 && !beside; ++dy) {
        for (int dx = -1; dx <= 1 && !beside; ++dx) beside = Near(mine, at(geometry, x + dx, y + dy));
      }
      if (!beside) ++unexplained;
    }
  }
  EXPECT_EQ(unexplained, 0) << differing << " pixels differ";
  // Edges only: far fewer than the quads' own pixels (the panel alone has 240,000).
  EXPECT_LT(differing, 4000);
}

}  // namespace
