#include "battle/stats/OpInt.hpp"

#include <cmath>
#include <stdexcept>

namespace Mirefield::RolePlay::Attributes {

int32_t OpInt::Create(double other) const {
  // nearbyint rounds ties to even under the default rounding mode.
  double rounded = std::nearbyint(other);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw std::overflow_error("Value was either too large or too small for a 32-bit integer.");
  }
  return static_cast<int32_t>(rounded);
}

}  // namespace Mirefield::RolePlay::Attributes
