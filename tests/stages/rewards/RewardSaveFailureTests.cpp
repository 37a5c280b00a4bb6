#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "tests/stages/rewards/RewardsWorld.hpp"

namespace {

using BrannicGames::CreditAmount;
using Vantorel::RewardList;

std::shared_ptr<Vantorel::SingleCollectReward> Chest(double gems, double coins) {
  return std::make_shared<Vantorel::SingleCollectReward>(
      "chest_1", std::vector<CreditAmount>{{"HardCurrency", gems}, {"SoftCurrency", coins}}, "StageChest");
}

std::shared_ptr<Vantorel::UnlimitedCollectReward> Recurring(double coins) {
  return std::make_shared<Vantorel::UnlimitedCollectReward>("stage_1", std::vector<CreditAmount>{{"SoftCurrency", coins}},
                                                            "StageReward");
}

// From here on, writing a chest's claim fails as a full disk makes it fail, while the credits'
// rows still land: the case where a won stage's rewards were half saved.
void FailClaimWrites(Vantorel::Testing::Stages::RewardsWorld& world) {
  world.bed.Drain();
  auto* db = dynamic_cast<BrannicGames::Database::SQLDatabase*>(world.bed.Provider().GetDatabase().get());
  ASSERT_NE(db, nullptr);
  const char* trigger =
      "create temp trigger full_disk before insert on ClaimedSingleCollectRewardsDao "
      "begin select raise(abort, 'database or disk is full'); end";
  ASSERT_EQ(sqlite3_exec(db->Connection(), trigger, nullptr, nullptr, nullptr), SQLITE_OK);
}

}  // namespace

// A won stage's rewards when the disk fills: each reward is one action, so the chest's credits
// and its claim go together. The chest that could not be saved is not given (no SUCCESS, no
// credits in memory, not claimed), the player is told, and what the game shows is what the
// next start reads.
TEST(RewardSaveFailure, AChestWhoseClaimCannotBeSavedIsNotGivenAndTheNextStartReadsWhatWasShown) {
  Vantorel::Testing::Stages::RewardsWorld world;
  world.bed.Await(world.rewards->GiveSingleReward(
      std::make_shared<Vantorel::UnlimitedCollectReward>(
          "start", std::vector<CreditAmount>{{"HardCurrency", 1}, {"SoftCurrency", 1}}, "Start"),
      true));
  FailClaimWrites(world);
  std::vector<std::string> told;
  auto subscription = BrannicGames::Database::SaveFailures::OnFailed().Add([&](std::string line) { told.push_back(line); });

  std::vector<std::string> given;
  world.rewards->OnRewardsGiven().Add([&](const RewardList& rewards, bool) {
    for (const auto& reward : rewards) given.push_back(reward->Id());
  });
  auto chest = Chest(50, 100);
  world.bed.Await(world.rewards->GiveMultipleRewards({chest, Recurring(10)}, false), 300);
  BrannicGames::Database::SaveFailures::OnFailed().Remove(subscription);

  EXPECT_EQ(given, std::vector<std::string>{"stage_1"}) << "only the reward that was saved";
  EXPECT_EQ(world.Balance("HardCurrency"), 1) << "the chest's credits went back with its failed save";
  EXPECT_EQ(world.Balance("SoftCurrency"), 11);
  EXPECT_FALSE(world.rewards->HasRewardBeenCollectedBefore(*chest));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Failed to save the purchase of chest_1"), std::string::npos) << told[0];
  bool refused = false;
  for (const auto& line : world.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Log)) {
    if (line.find("chest_1") == std::string::npos || line.find("Result") == std::string::npos) continue;
    EXPECT_EQ(line.find("SUCCESS"), std::string::npos) << line;
    refused = line.find("NotSaved") != std::string::npos;
  }
  EXPECT_TRUE(refused) << "the shop reports the purchase as not saved";

  world.Restart();
  EXPECT_EQ(world.Balance("HardCurrency"), 1);
  EXPECT_EQ(world.Balance("SoftCurrency"), 11);
  EXPECT_FALSE(world.rewards->HasRewardBeenCollectedBefore(*chest)) << "the chest can still be won";
}
