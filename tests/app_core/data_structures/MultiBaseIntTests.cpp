/*
 * Checks an integer that is stored zero-based and shown one-based by default. Plain ints convert
 * to and from the stored value, so arithmetic and comparisons work on the zero-based number.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "app_core/data_structures/MultiBaseInt.hpp"

using Vantorel::DataStructures::MultiBaseInt;

TEST(MultiBaseInt, StoresZeroBasedAndShowsOneBased) {
  // The flag marks the given number as one-based, so 1 is stored as 0.
  MultiBaseInt fromOne(1, true);
  EXPECT_EQ(fromOne.ZeroBasedValue(), 0);
  EXPECT_EQ(fromOne.OneBasedValue(), 1);
  EXPECT_EQ(fromOne.ToString(), "1");
  // The argument picks the base of the text: true gives the stored value, false the one-based
  // value.
  EXPECT_EQ(fromOne.ToString(true), "0");
  EXPECT_EQ(fromOne.ToString(false), "1");

  MultiBaseInt plain(1);
  EXPECT_EQ(plain.ZeroBasedValue(), 1);
  EXPECT_EQ(plain.ToString(), "2");
}

TEST(MultiBaseInt, EveryPlainIntIsReadAsZeroBased) {
  MultiBaseInt tier = 3;  // assignment from an int
  EXPECT_EQ(tier.ZeroBasedValue(), 3);
  EXPECT_TRUE(tier == 3);
  EXPECT_TRUE(3 == tier);
  EXPECT_FALSE(tier != 3);
  EXPECT_TRUE(tier > 2 && tier >= 3 && tier < 4 && tier <= 3);
  EXPECT_FALSE(tier.Equals(3));  // an int is never equal as an object
  EXPECT_TRUE(tier.Equals(MultiBaseInt(4, true)));

  int asInt = tier;
  EXPECT_EQ(asInt, 3);
  EXPECT_EQ((tier + 2).ZeroBasedValue(), 5);
  EXPECT_EQ((2 + tier).ZeroBasedValue(), 5);
  EXPECT_EQ((tier - 1).ZeroBasedValue(), 2);
  EXPECT_EQ((tier + MultiBaseInt(1, true)).ZeroBasedValue(), 3);  // 3 + 0
  EXPECT_EQ((tier - MultiBaseInt(2)).ZeroBasedValue(), 1);
  EXPECT_TRUE(MultiBaseInt(2) < tier);

  MultiBaseInt level(0);
  EXPECT_EQ((level++).ZeroBasedValue(), 0);
  EXPECT_EQ(level.ZeroBasedValue(), 1);
  // The stored value goes from 1 to 2, which reads as 3 one-based.
  EXPECT_EQ((++level).OneBasedValue(), 3);
  --level;
  EXPECT_EQ(level.ZeroBasedValue(), 1);

  EXPECT_EQ(tier.GetHashCode(), 3);
  // 3 zero-based and 4 one-based store the same value, so they hash and compare equal and the set
  // keeps one.
  std::unordered_set<MultiBaseInt> set{MultiBaseInt(3), MultiBaseInt(4, true)};
  EXPECT_EQ(set.size(), 1u);
}
