#pragma once

#include "platform/math/Math.hpp"

namespace Vantorel {

struct TimeUtils {
  // Seconds x 1000 in single precision, truncated toward zero; saturates outside the int range.
  static int ToMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    return Engine::Math::TruncateToInt(static_cast<double>(milliseconds));
  }
};

}  // namespace Vantorel
