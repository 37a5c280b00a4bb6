#pragma once

#include <SDL.h>

#include <array>

#include "platform/core/Vector.hpp"
#include "platform/core/Rect.hpp"

namespace Engine {

// Where SDL's software renderer, drawing a textured quad as two triangles, can put a texel that
// is not fully transparent. Blended, every other pixel of the quad keeps what lies under it,
// yet the rasteriser works through each one; a clip rect round the reach spares that work, and
// since the triangles stay the whole quad's, every pixel inside it is drawn exactly as before.
struct VisibleTexelReach {
  enum class Kind {
    Anywhere,  // no narrower bound is known: draw the quad as it is
    Within,    // nothing that shows can land outside `pixels`
    Nowhere,   // nothing that shows can land at all
  };
  Kind kind = Kind::Anywhere;
  // SDL's pixels of the target (origin upper-left) when Within.
  SDL_Rect pixels{0, 0, 0, 0};
};

// `corners` are the quad's, counter-clockwise from the lower-left one, in pixels with y up on a
// target `targetHeight` pixels tall; `uv` is the part of the image they show (v up); the image
// is `width` × `height` texels, and `visible` (texels, origin upper-left) holds every texel that
// is not fully transparent. Only a parallelogram's two triangles share one mapping of pixels to
// texels, so any other shape is Anywhere; so are a rectangle with level and plumb sides (SDL
// may copy it instead) and a uv outside the image (which SDL refuses).
VisibleTexelReach ReachOfVisibleTexels(const std::array<Vector2, 4>& corners, const Rect& uv, int width, int height,
                                       const SDL_Rect& visible, int targetHeight);

}  // namespace Engine
