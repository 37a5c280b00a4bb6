/*
 * Shifts the two upper corners of a quad by one common vector built from its material floats, so
 * the upper edge keeps its length and direction.
 */
#include "platform/render/QuadSkew.hpp"

#include <cmath>

namespace Engine {

std::array<Vector2, 4> SkewedCorners(const DrawCommand& quad) {
  std::array<Vector2, 4> corners = quad.corners;
  auto read = [&](const char* name) {
    const float* found = quad.materialFloats.Find(name);
    // A missing, infinite or NaN float counts as 0.
    return found && std::isfinite(*found) ? *found : 0.0f;
  };
  const float offsetX = read("_OffsetX");
  const float offsetY = read("_OffsetY");
  if (offsetX == 0 && offsetY == 0) return corners;
  // Corners go counter-clockwise from the lower-left one: 0→1 is the quad's x axis, 0→3 its y.
  const Vector2 up = corners[3] - corners[0];
  const Vector2 right = corners[1] - corners[0];
  const float height = std::hypot(up.x, up.y);
  const float width = std::hypot(right.x, right.y);
  // The x axis rescaled to the quad's height: for an upright quad 20 wide and 10 high, an _OffsetX
  // of 0.5 shifts by 5 pixels.
  const Vector2 sideways = width > 0 ? Vector2{right.x / width * height, right.y / width * height} : Vector2{height, 0};
  const Vector2 shift{sideways.x * offsetX + up.x * offsetY, sideways.y * offsetX + up.y * offsetY};
  corners[2] += shift;
  corners[3] += shift;
  return corners;
}

}  // namespace Engine
