/*
 * Maps linear progress to eased progress with one stateless formula per ease.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>

namespace Engine {

float EaseValue(Ease ease, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
      // u runs from -1 to 0, which makes the formula 0 at the start and 1 at the end. At t = 0.5
      // it is already about 1.088.
      const float u = t - 1.0f;
      return 1.0f + (kOutBackOvershoot + 1.0f) * u * u * u + kOutBackOvershoot * u * u;
    }
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::OutExpo:
      // The plain formula ends at 1 - 2^-10; the end is pinned so a tween lands on its target.
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
  }
  return t;
}

}  // namespace Engine
