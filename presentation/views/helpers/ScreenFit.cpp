/*
 * Picks layout values from the width-to-height ratio by fixed thresholds, without any stored
 * state.
 */
#include "presentation/views/helpers/ScreenFit.hpp"

#include <cmath>

namespace Vantorel::View::Common {

float ScreenFit::CanvasMatch(int width, int height) {
  float ratio = static_cast<float>(width) / static_cast<float>(height);
  // nearbyint rounds halves to even in the default rounding mode.
  double a = std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0;
  // Exact comparison works because 70 / 100.0 gives the same double as the literal 0.70. 1080 ×
  // 1920 is 0.5625, rounds to 0.56 and so ends at 0.
  if (a >= 0.75 || a == 0.70 || a == 0.69) return 1.0f;
  if (a > 0.56) return canvasScalerFactor;
  return 0.0f;
}

float ScreenFit::FieldOfView(int width, int height, float minimumFieldOfView, float defaultFieldOfView,
                             float maximumFieldOfView) {
  float r = static_cast<float>(width) / static_cast<float>(height);
  // Unrounded here: 1000 × 1440 (0.694) gets the minimum, though CanvasMatch gives it 1.
  if (r == 1640.0f / 2360.0f || r >= 0.75f || r == 1668.0f / 2388.0f) return defaultFieldOfView;
  if (r >= 0.5625f) return minimumFieldOfView;
  return maximumFieldOfView;
}

}  // namespace Vantorel::View::Common
