/*
 * Checks the static Random generator: repeatable sequences after InitState, and the bounds of its
 * int and float ranges. The state is shared by all callers, so each test seeds it first, and a
 * drawn value depends on how many draws came before it.
 */
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Engine::Random;

std::vector<int> Draw(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 62));
  return values;
}

TEST(EngineRandom, InitStateMakesTheSequenceReproducible) {
  Random::InitState(1);
  const std::vector<int> first = Draw(50);
  Random::InitState(1);
  EXPECT_EQ(Draw(50), first);
  Random::InitState(2);
  EXPECT_NE(Draw(50), first);
}

TEST(EngineRandom, SequenceIsPinned) {
  Random::InitState(1);
  EXPECT_EQ(Draw(5), (std::vector<int>{43, 32, 35, 24, 43}));
  // This is the sixth draw after seeding, so it holds only while the five ints are drawn first.
  EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.143572047f);
}

TEST(EngineRandom, IntRangeExcludesTheMaximum) {
  Random::InitState(3);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int value = Random::Range(0, 62);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 62);
    seen.insert(value);
  }
  // All 62 values must turn up, 0 and 61 included; 5000 draws give each about 80 chances.
  EXPECT_EQ(seen.size(), 62U);
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    // The second argument stays the excluded one even when it is the smaller.
    const int swapped = Random::Range(10, 0);  // (0, 10]
    ASSERT_GT(swapped, 0);
    ASSERT_LE(swapped, 10);
  }
}

TEST(EngineRandom, FloatRangeIncludesBothBounds) {
  Random::InitState(4);
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Range(0.1f, 0.7f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.7f);
    const float unit = Random::value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    const float reversed = Random::Range(1.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(EngineRandom, FloatRangeReachesItsBounds) {
  // 24-bit steps over [0, 1]: over many draws the smallest and largest steps both occur.
  Random::InitState(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    const float unit = Random::value();
    lowest = std::min(lowest, unit);
    highest = std::max(highest, unit);
  }
  // About 20 of 200000 uniform draws fall within 1e-4 of either end.
  EXPECT_LT(lowest, 1e-4f);
  EXPECT_GT(highest, 1.0f - 1e-4f);
}

}  // namespace
