#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/random_utils/WeightedRandomizer.hpp"

using RandomUtils::WeightedItems;
using RandomUtils::WeightedRandomizer;

namespace {

// The share of picks that came out as "B" from {A: 1, B: 3}.
double ShareOfHeavyItem(int picks) {
  const WeightedItems<std::string> items{{"A", 1.0f}, {"B", 3.0f}};
  int heavy = 0;
  for (int i = 0; i < picks; ++i) {
    if (WeightedRandomizer::RandomizeSingle(items) == "B") ++heavy;
  }
  return static_cast<double>(heavy) / picks;
}

}  // namespace

TEST(WeightedRandomizer, PicksEachItemByItsShareOfTheTotalWeight) {
  // 20000 picks: the share of B has a standard deviation of about 0.003, so a miss of 0.02 is
  // more than six deviations away. Should that ever happen by chance, one new sample decides.
  constexpr int kPicks = 20000;
  double share = ShareOfHeavyItem(kPicks);
  if (std::fabs(share - 0.75) >= 0.02) share = ShareOfHeavyItem(kPicks);
  EXPECT_NEAR(share, 0.75, 0.02);
}

TEST(WeightedRandomizer, NeverPicksAZeroWeightThatFollowsAnotherItem) {
  const WeightedItems<char> items{{'a', 1.0f}, {'z', 0.0f}, {'b', 1.0f}};
  for (int i = 0; i < 2000; ++i) ASSERT_NE(WeightedRandomizer::RandomizeSingle(items), 'z');
  EXPECT_THROW(WeightedRandomizer::RandomizeSingle(WeightedItems<char>{}), std::logic_error);
}

TEST(WeightedRandomizer, DistinctPicksEachItemOnceAndRefusesMoreThanThereAre) {
  const WeightedItems<char> items{{'A', 1.0f}, {'B', 1.0f}, {'C', 1.0f}};
  for (int round = 0; round < 50; ++round) {
    std::vector<char> drawn = WeightedRandomizer::RandomizeDistinct(items, 3);
    std::sort(drawn.begin(), drawn.end());
    ASSERT_EQ(drawn, (std::vector<char>{'A', 'B', 'C'}));
  }
  EXPECT_TRUE(WeightedRandomizer::RandomizeDistinct(items, 0).empty());
  try {
    WeightedRandomizer::RandomizeDistinct(items, 4);
    FAIL() << "expected a failure";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Distinct amount is bigger than dict size!");
  }
  EXPECT_EQ(items.size(), 3u);
}

TEST(WeightedRandomizer, ShuffleIsRepeatableWithASeedAndDiffersWithout) {
  std::vector<int> deck;
  for (int i = 0; i < 20; ++i) deck.push_back(i);

  Engine::SystemRandom first(1234);
  Engine::SystemRandom second(1234);
  const std::vector<int> a = WeightedRandomizer::Shuffle(deck, &first);
  EXPECT_EQ(a, WeightedRandomizer::Shuffle(deck, &second));
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, deck);  // the same items, reordered

  // Without a generator each call gets a freshly seeded one: a fixed default seed would give
  // every summon the same order. Two equal orders of 20 items by chance: 1 in 20!.
  EXPECT_NE(WeightedRandomizer::Shuffle(deck), WeightedRandomizer::Shuffle(deck));

  EXPECT_TRUE(WeightedRandomizer::Shuffle(std::vector<int>{}).empty());
  EXPECT_EQ(WeightedRandomizer::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(WeightedRandomizer, TakeRepeatedCyclesThroughTheSource) {
  const std::vector<char> two{'a', 'b'};
  EXPECT_EQ(WeightedRandomizer::TakeRepeated(two, 5), (std::vector<char>{'a', 'b', 'a', 'b', 'a'}));
  const std::vector<int> five{0, 1, 2, 3, 4};
  EXPECT_EQ(WeightedRandomizer::TakeRepeated(five, 7), (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
  EXPECT_TRUE(WeightedRandomizer::TakeRepeated(five, 0).empty());
  EXPECT_TRUE(WeightedRandomizer::TakeRepeated(five, -2).empty());
  EXPECT_TRUE(WeightedRandomizer::TakeRepeated(std::vector<int>{}, 0).empty());
  EXPECT_THROW(WeightedRandomizer::TakeRepeated(std::vector<int>{}, 1), std::out_of_range);
}
