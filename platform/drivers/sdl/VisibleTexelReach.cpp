#include "platform/drivers/sdl/VisibleTexelReach.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// How far from a parallelogram (pixels) the corners may be: transformed rectangles come out a
// hair off in floats.
constexpr float kParallelogramSlack = 0.01f;

// SDL truncates each vertex to whole pixels and its texel to a whole texel, less one more on the
// texture's far edges, then samples floor(the texels interpolated at the pixel's centre). So a
// pixel whose sample shows lies under 1 pixel from a point of the exact quad whose exact texel
// coordinate is at most 2 texels past the visible texels' far edge, and never before their near
// edge. Truncation moves a vertex at or past 0 towards 0 only, so with every corner there the
// pixel lies at or before that point, never past it.
constexpr float kFarTexels = 2.0f;
// Room for rounding in floats (pixels).
constexpr float kSlack = 1e-3f;

// The pixels (SDL's, either axis) whose centre lies within [low - 1, high] (`oneSided`) or
// (low - 1, high + 1): from the first to one past the last.
std::pair<int, int> PixelsWithin(float low, float high, bool oneSided) {
  low -= kSlack;
  high += kSlack;
  const int first = static_cast<int>(std::floor(low - 1.5f)) + 1;
  const int last = static_cast<int>(std::floor(oneSided ? high - 0.5f : high + 0.5f));
  return {first, last + 1};
}

}  // namespace

VisibleTexelReach ReachOfVisibleTexels(const std::array<Vector2, 4>& corners, const Rect& uv, int width, int height,
                                       const SDL_Rect& visible, int targetHeight) {
  if (width <= 0 || height <= 0 || uv.width == 0 || uv.height == 0) return {};
  const float uMin = std::min(uv.xMin(), uv.xMax());
  const float uMax = std::max(uv.xMin(), uv.xMax());
  const float vMin = std::min(uv.yMin(), uv.yMax());
  const float vMax = std::max(uv.yMin(), uv.yMax());
  if (!(uMin >= 0 && uMax <= 1 && vMin >= 0 && vMax <= 1)) return {};
  const Vector2 across = corners[1] - corners[0];
  const Vector2 up = corners[3] - corners[0];
  const Vector2 opposite = corners[0] + across + up;
  if (!(std::abs(opposite.x - corners[2].x) <= kParallelogramSlack && std::abs(opposite.y - corners[2].y) <= kParallelogramSlack))
    return {};
  // SDL may draw a rectangle with level and plumb sides as a scaled copy, whose sampling a clip
  // would shift: the reach is worked out for triangles only.
  const auto near = [](float a, float b) { return std::abs(a - b) <= 1e-3f; };
  const bool level = near(corners[0].y, corners[1].y) && near(corners[0].x, corners[3].x);
  const bool plumb = near(corners[0].x, corners[1].x) && near(corners[0].y, corners[3].y);
  if (level || plumb) return {};
  if (visible.w <= 0 || visible.h <= 0) return {VisibleTexelReach::Kind::Nowhere, {}};

  // The texels that may show, as the image's u and v (v up: the texture's rows run downwards).
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float showsUMin = std::max(uMin, static_cast<float>(visible.x) / w);
  const float showsUMax = std::min(uMax, (static_cast<float>(visible.x + visible.w) + kFarTexels) / w);
  const float showsVMin = std::max(vMin, 1.0f - (static_cast<float>(visible.y + visible.h) + kFarTexels) / h);
  const float showsVMax = std::min(vMax, 1.0f - static_cast<float>(visible.y) / h);
  if (showsUMin > showsUMax || showsVMin > showsVMax) return {VisibleTexelReach::Kind::Nowhere, {}};

  // Where those land: the quad maps its uv to its corners linearly along both of its sides.
  const auto at = [&](float u, float v) {
    const float a = (u - uv.xMin()) / uv.width;
    const float b = (v - uv.yMin()) / uv.height;
    return Vector2{corners[0].x + a * across.x + b * up.x, corners[0].y + a * across.y + b * up.y};
  };
  const Vector2 ends[4] = {at(showsUMin, showsVMin), at(showsUMax, showsVMin), at(showsUMax, showsVMax),
                           at(showsUMin, showsVMax)};
  float left = ends[0].x, right = ends[0].x, low = ends[0].y, high = ends[0].y;
  for (const Vector2& end : ends) {
    left = std::min(left, end.x);
    right = std::max(right, end.x);
    low = std::min(low, end.y);
    high = std::max(high, end.y);
  }
  const float top = static_cast<float>(targetHeight) - high;
  const float bottom = static_cast<float>(targetHeight) - low;
  if (!(std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom))) return {};
  // Far past any target: left to SDL's own clipping rather than converted.
  constexpr float kFar = 1 << 24;
  if (left < -kFar || right > kFar || top < -kFar || bottom > kFar) return {};
  bool atOrPastZeroX = true;
  bool atOrPastZeroY = true;
  for (const Vector2& corner : corners) {
    atOrPastZeroX = atOrPastZeroX && corner.x >= 0;
    atOrPastZeroY = atOrPastZeroY && static_cast<float>(targetHeight) - corner.y >= 0;
  }
  const auto [x0, x1] = PixelsWithin(left, right, atOrPastZeroX);
  const auto [y0, y1] = PixelsWithin(top, bottom, atOrPastZeroY);
  return {VisibleTexelReach::Kind::Within, SDL_Rect{x0, y0, x1 - x0, y1 - y0}};
}

}  // namespace Engine
