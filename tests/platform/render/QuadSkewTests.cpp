/*
 * Runs a table of quads through SkewedCorners and compares all four corners. The function takes
 * _OffsetX and _OffsetY from the command's material floats, leaves corners 0 and 1 in place and
 * shifts corners 2 and 3.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/render/QuadSkew.hpp"

namespace {

using Engine::Vector2;
using Corners = std::array<Vector2, 4>;

TEST(QuadSkew, TheOffsetsMoveTheUpperEdgeInTheQuadsOwnAxesByItsHeight) {
  // A 20 × 10 quad standing on (100, 50).
  const Corners upright{Vector2{100, 50}, Vector2{120, 50}, Vector2{120, 60}, Vector2{100, 60}};
  // The same quad turned a quarter to the left: its x axis points up, its y axis left.
  const Corners turned{Vector2{0, 0}, Vector2{0, 20}, Vector2{-10, 20}, Vector2{-10, 0}};
  struct Case {
    const char* what;
    // Corners run lower left, lower right, upper right, upper left in the quad's own axes.
    Corners corners;
    float offsetX, offsetY;
    // False leaves materialFloats empty, which is a different input from offsets of zero.
    bool withFloats;
    Corners expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each offset is multiplied by the quad's height, here 10. Offsets of -0.5 move (120, 60) by -5
  // on both axes to (115, 55). For the turned quad the x axis is (0, 1), so offset 1 takes (-10,
  // 20) to (-10, 30).
  const Case cases[] = {
      {"no floats", upright, 0, 0, false, upright},
      {"zero", upright, 0, 0, true, upright},
      {"slant 45 degrees", upright, 1, 0, true, {Vector2{100, 50}, Vector2{120, 50}, Vector2{130, 60}, Vector2{110, 60}}},
      {"slant back, half height", upright, -0.5f, -0.5f, true,
       {Vector2{100, 50}, Vector2{120, 50}, Vector2{115, 55}, Vector2{95, 55}}},
      {"folded flat", upright, 0, -1, true, {Vector2{100, 50}, Vector2{120, 50}, Vector2{120, 50}, Vector2{100, 50}}},
      {"not a number counts as none", upright, nan, nan, true, upright},
      {"turned quad slants along its own x", turned, 1, 0, true,
       {Vector2{0, 0}, Vector2{0, 20}, Vector2{-10, 30}, Vector2{-10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::DrawCommand quad;
    quad.corners = c.corners;
    if (c.withFloats) quad.materialFloats = {{"_OffsetX", c.offsetX}, {"_OffsetY", c.offsetY}};
    const Corners skewed = Engine::SkewedCorners(quad);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(skewed[i].x, c.expected[i].x, 1e-4) << i;
      EXPECT_NEAR(skewed[i].y, c.expected[i].y, 1e-4) << i;
    }
  }
}

}  // namespace
