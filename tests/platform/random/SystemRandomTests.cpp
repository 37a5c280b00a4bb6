/*
 * Checks SystemRandom, whose state lives in each object, so two instances can be run side by side
 * and compared. The tests cover equal and different seeds, a pinned sequence, half-open ranges
 * with their edge cases, seeding from entropy and filling bytes.
 */
#include "platform/random/SystemRandom.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Engine::SystemRandom;

TEST(SystemRandom, SameSeedSameSequence) {
  SystemRandom a(1234);
  SystemRandom b(1234);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(a.Next(), b.Next());
    ASSERT_EQ(a.Next(17), b.Next(17));
    ASSERT_EQ(a.Next(-5, 5), b.Next(-5, 5));
    ASSERT_EQ(a.NextDouble(), b.NextDouble());
  }
}

TEST(SystemRandom, DifferentSeedsDiffer) {
  SystemRandom a(1);
  SystemRandom b(2);
  int same = 0;
  // A few chance matches are tolerated; with fixed seeds the count is the same on every run.
  for (int i = 0; i < 100; ++i) same += a.Next() == b.Next() ? 1 : 0;
  EXPECT_LT(same, 3);
}

// The sequence is fixed by our algorithm (xoshiro256** over splitmix64): these values must be the
// same on every platform and compiler.
TEST(SystemRandom, SequenceIsPinned) {
  SystemRandom random(42);
  // Braced initialisers are evaluated left to right, so the calls fill the array in sequence
  // order. The draws further down continue from this state, so adding or moving one changes the
  // values after it.
  const std::array<int, 4> next = {random.Next(), random.Next(), random.Next(), random.Next()};
  EXPECT_EQ(next, (std::array<int, 4>{180094359, 813853891, 1460382105, 1985762979}));
  std::array<int, 6> hundred{};
  for (int& value : hundred) value = random.Next(100);
  EXPECT_EQ(hundred, (std::array<int, 6>{99, 76, 71, 85, 76, 58}));
  EXPECT_DOUBLE_EQ(random.NextDouble(), 0.68245286961251928);

  SystemRandom negativeSeed(-7);
  const std::array<int, 3> ranged = {negativeSeed.Next(-10, 10), negativeSeed.Next(-10, 10),
                                     negativeSeed.Next(-10, 10)};
  EXPECT_EQ(ranged, (std::array<int, 3>{8, 6, -1}));
}

TEST(SystemRandom, RangesAndBounds) {
  SystemRandom random(99);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const int next = random.Next();
    ASSERT_GE(next, 0);
    ASSERT_LT(next, INT_MAX);

    const int below = random.Next(10);
    ASSERT_GE(below, 0);
    ASSERT_LT(below, 10);
    seen.insert(below);

    const int ranged = random.Next(-3, 3);
    ASSERT_GE(ranged, -3);
    ASSERT_LT(ranged, 3);

    // The width of this range, 2^32 - 1, does not fit an int, so a plain int subtraction inside
    // would overflow. No lower check is needed, as no int is below INT_MIN.
    const int wide = random.Next(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);

    const double unit = random.NextDouble();
    ASSERT_GE(unit, 0.0);
    ASSERT_LT(unit, 1.0);

    const float single = random.NextSingle();
    ASSERT_GE(single, 0.0f);
    ASSERT_LT(single, 1.0f);
  }
  EXPECT_EQ(seen.size(), 10U) << "every value of [0, 10) occurs";
  // Empty ranges return their lower bound, while a negative maximum or reversed bounds throw;
  // Random::Range accepts reversed bounds instead.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(1), 0);
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_EQ(random.Next(5, 6), 5);
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  EXPECT_THROW(random.Next(5, 4), std::out_of_range);
}

TEST(SystemRandom, DefaultConstructorSeedsFromEntropy) {
  SystemRandom a;
  SystemRandom b;
  std::vector<int> first;
  std::vector<int> second;
  for (int i = 0; i < 8; ++i) {
    first.push_back(a.Next());
    second.push_back(b.Next());
  }
  EXPECT_NE(first, second);
}

TEST(SystemRandom, NextBytesFillsEveryByte) {
  SystemRandom random(5);
  std::array<std::uint8_t, 37> bytes{};
  random.NextBytes(bytes);
  int zeros = 0;
  for (const auto byte : bytes) zeros += byte == 0 ? 1 : 0;
  // Random data holds about 0.15 zero bytes in 37. Since 37 = 4 × 8 + 5, a fill that stopped after
  // whole 8-byte words would leave five zeros and fail.
  EXPECT_LT(zeros, 5);
}

}  // namespace
