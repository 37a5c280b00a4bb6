#include "platform/drivers/sdl/ImageCoverage.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Engine {

ImageCoverage CoverageOf(SDL_Surface& picture) {
  const SDL_Rect whole{0, 0, picture.w, picture.h};
  const Uint32 format = picture.format->format;
  if (!SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(&picture))
    return {whole, true};
  // A 32-bit picture with an alpha channel (what SVGs and most PNGs load as) is read as it is:
  // a converted copy would cost as much again as the picture, at the moment a large image is
  // made and memory is at its highest. Any other format (a colour key or a palette's alpha
  // becomes alpha) is read through one copy in one layout.
  const bool direct = SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) &&
                      picture.format->BytesPerPixel == 4 && picture.format->Aloss == 0 && !SDL_HasColorKey(&picture);
  SDL_Surface* argb = direct ? &picture : SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {whole, false};
  const Uint32 alphaMask = argb->format->Amask;
  const Uint8 alphaShift = argb->format->Ashift;
  const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
  int left = argb->w;
  int top = argb->h;
  int right = -1;
  int bottom = -1;
  bool opaque = true;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
    for (int x = 0; x < argb->w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
      const Uint32 alpha = (pixel & alphaMask) >> alphaShift;
      if (alpha != 255) opaque = false;
      if (alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (locked) SDL_UnlockSurface(argb);
  if (!direct) SDL_FreeSurface(argb);
  if (right < 0) return {SDL_Rect{0, 0, 0, 0}, false};
  return {SDL_Rect{left, top, right - left + 1, bottom - top + 1}, opaque};
}

}  // namespace Engine
