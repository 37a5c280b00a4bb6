/*
 * Checks the arithmetic that Modifier::GetOp supplies for int32_t, float and double, calling each
 * operation directly with no modifier involved. The integer set has to return a defined result
 * even where plain C++ would overflow or trap, and its Create refuses what it can't represent. The
 * floating sets have to keep infinities and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "battle/stats/Modifier.hpp"

using namespace Mirefield::RolePlay::Attributes;

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
}  // namespace

TEST(OpInt, WrapsAndNeverTraps) {
  const auto& op = Modifier::GetOp<int32_t>();
  EXPECT_EQ(op.Sum(kMax, 1), kMin);
  EXPECT_EQ(op.Sum(kMin, -1), kMax);
  // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
  EXPECT_EQ(op.Times(65536, 65536), 0);
  EXPECT_EQ(op.Times(kMax, 2), -2);
  EXPECT_EQ(op.Negate(kMin), kMin);
  EXPECT_EQ(op.Negate(5), -5);
  EXPECT_EQ(op.Divide(7, -2), -3);
  EXPECT_EQ(op.Divide(5, 0), 0);
  // The true quotient 2147483648 is one above kMax, so it wraps back to kMin.
  EXPECT_EQ(op.Divide(kMin, -1), kMin);
  EXPECT_EQ(op.Max(-1, 3), 3);
  EXPECT_EQ(op.Min(-1, 3), -1);
  EXPECT_EQ(op.zero(), 0);
}

TEST(OpInt, ConvertsToTheNearestIntegerTiesToEven) {
  const auto& op = Modifier::GetOp<int32_t>();
  struct Case {
    double from;
    int32_t to;
  };
  // -2147483648.5 lies halfway between two integers and goes to the even one, which is kMin and
  // still fits.
  for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{2.4999, 2}, Case{-2147483648.5, kMin},
                 Case{2147483647.0, kMax}}) {
    EXPECT_EQ(op.Create(c.from), c.to) << c.from;
  }
  // 2147483647.5 rounds to the even 2147483648, one past kMax, so the range applies to the rounded
  // value.
  for (double out : {2147483647.5, -2147483649.0, 1e20, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(op.Create(out), std::overflow_error) << out;
  }
}

TEST(OpFloat, FollowsIeeeAndPropagatesNaNThroughMaxMin) {
  const auto& f = Modifier::GetOp<float>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(f.Max(nan, 1.0f)));
  EXPECT_TRUE(std::isnan(f.Min(1.0f, nan)));
  EXPECT_EQ(f.Divide(-1.0f, 0.0f), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(f.Create(0.1), 0.1f);
  EXPECT_EQ(f.Create(1e300), std::numeric_limits<float>::infinity());

  const auto& d = Modifier::GetOp<double>();
  EXPECT_TRUE(std::isnan(d.Max(1.0, std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(d.Min(-0.5, 2.0), -0.5);
  EXPECT_EQ(d.one(), 1.0);
}
