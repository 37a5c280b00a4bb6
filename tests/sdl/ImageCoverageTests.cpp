// Which pixels of a picture show: the visible rectangle and whether all of it is opaque, the
// same for every pixel layout a picture loads in.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/drivers/sdl/ImageCoverage.hpp"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 16 × 12 picture, transparent but for a rectangle at (3, 2) of 5 × 4 pixels with `alpha`;
// a picture without an alpha channel gets a colour key for its transparent pixels.
SurfacePtr Picture(Uint32 format, Uint8 alpha) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 12, SDL_BITSPERPIXEL(format), format), &SDL_FreeSurface);
  if (!surface) return surface;
  const bool keyed = !SDL_ISPIXELFORMAT_ALPHA(format);
  const Uint32 clear = keyed ? SDL_MapRGB(surface->format, 255, 0, 255) : SDL_MapRGBA(surface->format, 0, 0, 0, 0);
  if (keyed) SDL_SetColorKey(surface.get(), SDL_TRUE, clear);
  SDL_FillRect(surface.get(), nullptr, clear);
  const SDL_Rect shown{3, 2, 5, 4};
  SDL_FillRect(surface.get(), &shown, SDL_MapRGBA(surface->format, 10, 200, 30, alpha));
  return surface;
}

TEST(ImageCoverage, FindsTheVisibleRectangleAndOpacityInEveryLayout) {
  struct Case {
    Uint32 format;
    Uint8 alpha;
    bool opaque;
  };
  const Case cases[] = {
      // Read as they are.
      {SDL_PIXELFORMAT_ARGB8888, 255, false},
      {SDL_PIXELFORMAT_ABGR8888, 255, false},
      {SDL_PIXELFORMAT_RGBA8888, 128, false},
      {SDL_PIXELFORMAT_BGRA8888, 1, false},
      // Read through a converted copy: 16-bit alpha, a colour key.
      {SDL_PIXELFORMAT_ARGB4444, 255, false},
      {SDL_PIXELFORMAT_RGB888, 255, false},
  };
  for (const Case& c : cases) {
    SurfacePtr picture = Picture(c.format, c.alpha);
    ASSERT_TRUE(picture) << SDL_GetPixelFormatName(c.format);
    const Engine::ImageCoverage coverage = Engine::CoverageOf(*picture);
    EXPECT_EQ(coverage.visible.x, 3) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(coverage.visible.y, 2) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(coverage.visible.w, 5) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(coverage.visible.h, 4) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(coverage.opaque, c.opaque) << SDL_GetPixelFormatName(c.format);
  }
}

TEST(ImageCoverage, AWhollyOpaquePictureIsOpaqueAndAClearOneShowsNothing) {
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    SurfacePtr picture = Picture(format, 255);
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 1, 2, 3, 255));
    const Engine::ImageCoverage full = Engine::CoverageOf(*picture);
    EXPECT_TRUE(full.opaque) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(full.visible.w, 16);
    EXPECT_EQ(full.visible.h, 12);

    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 1, 2, 3, 0));
    const Engine::ImageCoverage clear = Engine::CoverageOf(*picture);
    EXPECT_FALSE(clear.opaque) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(clear.visible.w, 0);
    EXPECT_EQ(clear.visible.h, 0);
  }
  // A picture without alpha or colour key is opaque throughout, without reading a pixel.
  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
  ASSERT_TRUE(rgb);
  EXPECT_TRUE(Engine::CoverageOf(*rgb).opaque);
}

}  // namespace
