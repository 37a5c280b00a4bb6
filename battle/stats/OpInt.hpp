#pragma once

#include <cstdint>

#include "battle/stats/IOperator.hpp"

namespace Mirefield::RolePlay::Attributes {

// 32-bit two's-complement arithmetic that wraps instead of overflowing, and never traps:
// dividing by zero gives 0 and the smallest integer divided by -1 gives itself.
class OpInt final : public IOperator<int32_t> {
 public:
  // To the nearest integer, ties to even; NaN or a number outside the 32-bit range throws
  // std::overflow_error.
  int32_t Create(double other) const override;
  int32_t Sum(int32_t a, int32_t b) const override {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
  int32_t Times(int32_t a, int32_t b) const override {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
  }
  int32_t Divide(int32_t a, int32_t b) const override {
    if (b == 0) return 0;
    if (b == -1) return Negate(a);
    return a / b;
  }
  int32_t Negate(int32_t a) const override { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
  int32_t Max(int32_t a, int32_t b) const override { return a > b ? a : b; }
  int32_t Min(int32_t a, int32_t b) const override { return a < b ? a : b; }
  int32_t zero() const override { return 0; }
  int32_t one() const override { return 1; }
};

}  // namespace Mirefield::RolePlay::Attributes
