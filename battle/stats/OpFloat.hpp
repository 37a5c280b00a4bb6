/*
 * Float arithmetic behind the IOperator interface, without any state of its own.
 */
#pragma once

#include <cmath>
#include <limits>

#include "battle/stats/IOperator.hpp"

namespace Mirefield::RolePlay::Attributes {

// IEEE arithmetic; Max and Min give NaN when either operand is NaN.
class OpFloat final : public IOperator<float> {
 public:
  // The double is narrowed to the nearest float, so digits beyond float precision are lost here.
  float Create(double other) const override { return static_cast<float>(other); }
  float Sum(float a, float b) const override { return a + b; }
  float Times(float a, float b) const override { return a * b; }
  float Divide(float a, float b) const override { return a / b; }
  float Negate(float a) const override { return -a; }
  float Max(float a, float b) const override {
    // Every comparison with NaN is false, so without this test Max(NaN, 1) would give 1 and hide
    // the NaN.
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    return a > b ? a : b;
  }
  float Min(float a, float b) const override {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    return a < b ? a : b;
  }
  float zero() const override { return 0; }
  float one() const override { return 1; }
};

}  // namespace Mirefield::RolePlay::Attributes
