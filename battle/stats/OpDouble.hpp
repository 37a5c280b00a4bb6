/*
 * Implements the stateless IOperator interface for double, so code templated on the number type
 * can do its arithmetic through one set of calls.
 */
#pragma once

#include <cmath>
#include <limits>

#include "battle/stats/IOperator.hpp"

namespace Mirefield::RolePlay::Attributes {

// IEEE arithmetic; Max and Min give NaN when either operand is NaN.
class OpDouble final : public IOperator<double> {
 public:
  double Create(double other) const override { return static_cast<double>(other); }
  double Sum(double a, double b) const override { return a + b; }
  double Times(double a, double b) const override { return a * b; }
  // A zero divisor does not throw: 1/0 gives infinity and 0/0 gives NaN.
  double Divide(double a, double b) const override { return a / b; }
  double Negate(double a) const override { return -a; }
  double Max(double a, double b) const override {
    // Comparisons with NaN are false, so without this test Max(NaN, 2) would return 2 but Max(2,
    // NaN) NaN.
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a > b ? a : b;
  }
  double Min(double a, double b) const override {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    // Equal operands return b, which shows only for signed zeros: Min(-0.0, 0.0) is 0.0.
    return a < b ? a : b;
  }
  double zero() const override { return 0; }
  double one() const override { return 1; }
};

}  // namespace Mirefield::RolePlay::Attributes
