#pragma once

#include <SDL.h>

namespace Engine {

// Which pixels of a picture show anything. Drawn blended, a fully transparent pixel leaves the
// target as it was and a fully opaque one replaces it, so a renderer may skip the first kind and
// copy the second without changing what is drawn.
struct ImageCoverage {
  // The smallest rectangle (the picture's pixels, origin upper-left) holding every pixel that is
  // not fully transparent; empty when there is none.
  SDL_Rect visible{0, 0, 0, 0};
  // Whether every pixel is fully opaque.
  bool opaque = false;
};

// A picture without an alpha channel, palette or colour key is opaque throughout; one whose
// pixels cannot be read is taken as wholly visible and not opaque, which draws it as before.
ImageCoverage CoverageOf(SDL_Surface& picture);

}  // namespace Engine
