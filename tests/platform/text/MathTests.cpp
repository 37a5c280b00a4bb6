#include "platform/math/Math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Engine::Math;

TEST(EngineMath, RoundHalfToEven) {
  struct Row {
    double value;
    double expected;
  };
  const Row rows[] = {
      {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},   {-0.5, 0.0},  {-1.5, -2.0},
      {-2.5, -2.0}, {0.4, 0.0},   {0.6, 1.0},   {-0.6, -1.0}, {2.0, 2.0},   {1e300, 1e300},
      {0.49999999999999994, 0.0}, {4503599627370495.5, 4503599627370496.0},
  };
  for (const Row& row : rows) EXPECT_EQ(Math::RoundHalfToEven(row.value), row.expected) << row.value;
  EXPECT_TRUE(std::signbit(Math::RoundHalfToEven(-0.5))) << "-0.5 rounds to -0, as .NET";
  EXPECT_TRUE(std::isnan(Math::RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(Math::RoundHalfToEven(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

TEST(EngineMath, RoundHalfToEvenToDigits) {
  struct Row {
    double value;
    int digits;
    double expected;
  };
  const Row rows[] = {
      {2.675, 2, 2.68},   // 2.67499999999999982 x 100 is 267.5 in double: a tie, to even (.NET too)
      {1.005, 2, 1.0},    // 100.49999999999999
      {0.125, 2, 0.12},   // an exact tie: to even
      {0.375, 2, 0.38},
      {2.5, 0, 2.0},
      {1.23456, 3, 1.235},
      {-1.255, 2, -1.25},
      {0.65 * 100, 0, 65.0},
      {123.456, 1, 123.5},
      {1e17, 2, 1e17},    // too large to scale: unchanged
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Math::RoundHalfToEven(row.value, row.digits), row.expected) << row.value << " " << row.digits;
  }
  EXPECT_THROW(Math::RoundHalfToEven(1.0, 16), std::out_of_range);
  EXPECT_THROW(Math::RoundHalfToEven(1.0, -1), std::out_of_range);
}

TEST(EngineMath, RoundFloorCeilToInt) {
  EXPECT_EQ(Math::RoundToInt(2.5f), 2);
  EXPECT_EQ(Math::RoundToInt(3.5f), 4);
  EXPECT_EQ(Math::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Math::RoundToInt(0.49999997f), 0);
  EXPECT_EQ(Math::RoundToInt(2.6f), 3);
  EXPECT_EQ(Math::RoundToInt(1e10f), std::numeric_limits<int>::max());
  EXPECT_EQ(Math::RoundToInt(-1e10f), std::numeric_limits<int>::min());
  EXPECT_EQ(Math::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Math::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Math::FloorToInt(2.99f), 2);
  EXPECT_EQ(Math::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Math::CeilToInt(1.0001f), 2);
  EXPECT_EQ(Math::CeilToInt(3.0f), 3);
}

TEST(EngineMath, TruncateTowardZero) {
  EXPECT_EQ(Math::TruncateToInt64(2.7), 2);
  EXPECT_EQ(Math::TruncateToInt64(-2.7), -2);
  EXPECT_EQ(Math::TruncateToInt64(1234567890123.9), 1234567890123LL);
  EXPECT_EQ(Math::TruncateToInt64(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Math::TruncateToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Math::TruncateToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Math::TruncateToInt(-3.99), -3);
}

TEST(EngineMath, ClampLerpInverseLerp) {
  EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Math::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(Math::Clamp(2, 0, 3), 2);
  EXPECT_EQ(Math::Clamp(1.5f, 0, 1), 1.0f);
  EXPECT_EQ(Math::Clamp(0.25, 0.5, 1.0), 0.5);
  EXPECT_EQ(Math::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Math::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Math::Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Math::Lerp(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(Math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Math::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Math::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_EQ(Math::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
  EXPECT_EQ(Math::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_EQ(Math::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_EQ(Math::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
}

TEST(EngineMath, Approximately) {
  EXPECT_TRUE(Math::Approximately(1.0f, 1.0f));
  EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Math::Approximately(0.0f, 5e-7f));   // under FLT_EPSILON * 8
  EXPECT_FALSE(Math::Approximately(0.0f, 2e-6f));
  EXPECT_TRUE(Math::Approximately(1000000.0f, 1000000.5f));  // relative 1e-6
  EXPECT_FALSE(Math::Approximately(1000000.0f, 1000002.0f));
  EXPECT_TRUE(Math::Approximately(0.1f + 0.2f, 0.3f));
}

}  // namespace
