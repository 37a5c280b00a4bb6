/*
 * Gives rewards through the rewards service and checks balances, notifications, stored claims and
 * the error log. A single-collect reward is claimed by its id and refused from then on, also after
 * a restart, while an unlimited one is paid out every time. Most tests subscribe a recorder first
 * and then await the grant, so the recorded calls show what listeners were told.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/rewards/ClaimedSingleCollectRewardsDao.hpp"
#include "economy/rewards/RewardStrategies.hpp"
#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "tests/stages/rewards/RewardsWorld.hpp"

namespace {

using BrannicGames::CreditAmount;
using Vantorel::RewardList;
using Vantorel::SingleCollectReward;
using Vantorel::UnlimitedCollectReward;

std::shared_ptr<SingleCollectReward> Chest(const std::string& id, double gems) {
  return std::make_shared<SingleCollectReward>(id, std::vector<CreditAmount>{{"HardCurrency", gems}}, "StageChest");
}

std::shared_ptr<UnlimitedCollectReward> Recurring(const std::string& id, double coins) {
  return std::make_shared<UnlimitedCollectReward>(id, std::vector<CreditAmount>{{"SoftCurrency", coins}}, "StageReward");
}

// Every notification of given rewards: the ids given and the feedback flag.
struct Notifications {
  explicit Notifications(Vantorel::IRewardsService& rewards) {
    // The handler captures this and stays subscribed, so the recorder must stay alive and in place
    // for as long as rewards are being given.
    rewards.OnRewardsGiven().Add([this](const RewardList& given, bool suppress) {
      std::vector<std::string> ids;
      for (const auto& reward : given) ids.push_back(reward->Id());
      calls.push_back({ids, suppress});
    });
  }
  struct Call {
    std::vector<std::string> ids;
    bool suppressFeedbacks;
  };
  std::vector<Call> calls;
};

struct RewardsServiceTest : ::testing::Test {
  Vantorel::Testing::Stages::RewardsWorld world;
};

TEST_F(RewardsServiceTest, ASingleCollectRewardIsGivenOnceEvenTwiceInOneListAndAnEmptyEntryIsSkipped) {
  Notifications notified(*world.rewards);
  auto chest = Chest("chest_1", 5);
  // The chest appears twice but pays once, so the balance is 5 and not 10. The list raises one
  // notification, which names only the rewards actually given, in list order.
  world.bed.Await(world.rewards->GiveMultipleRewards({chest, nullptr, Recurring("coins", 10), chest}, false));

  EXPECT_EQ(world.Balance("HardCurrency"), 5);
  EXPECT_EQ(world.Balance("SoftCurrency"), 10);
  ASSERT_EQ(notified.calls.size(), 1u);
  EXPECT_EQ(notified.calls[0].ids, (std::vector<std::string>{"chest_1", "coins"}));
  EXPECT_FALSE(notified.calls[0].suppressFeedbacks);
  EXPECT_TRUE(world.rewards->HasRewardBeenCollectedBefore(*chest));
  // Only the null entry is logged as an error; refusing the repeated chest adds no error line.
  EXPECT_EQ(world.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error),
            std::vector<std::string>{"[Rewards]An empty reward in a list of rewards was skipped"});
}

TEST_F(RewardsServiceTest, AClaimedChestIsRefusedAfterARestartWithItsReason) {
  world.bed.Await(world.rewards->GiveSingleReward(Chest("chest_1", 5), true));
  world.Restart();

  // A new object with the same id: the claim is matched by id, not by the reward instance.
  auto chest = Chest("chest_1", 5);
  EXPECT_TRUE(world.rewards->HasRewardBeenCollectedBefore(*chest)) << "the claim is read back at set-up";
  const auto result = world.bed.Await(world.shop->Buy(std::shared_ptr<BrannicGames::Shop::IBuyable>(chest)));
  // Must hold before the failure reason is dereferenced below.
  ASSERT_FALSE(result.Success());
  EXPECT_EQ(*result.FailureReason(), "Repeated single collect reward");
  // The text is checked both as a literal and through the constant, so changing the constant's
  // wording is noticed.
  EXPECT_EQ(*result.FailureReason(), Vantorel::SingleCollectRewardStrategy::RepeatedRewardFailureReason);

  // Subscribed only after the restart and the direct purchase, so any recorded call could come
  // only from the grant below.
  Notifications notified(*world.rewards);
  world.bed.Await(world.rewards->GiveSingleReward(chest, false));
  EXPECT_TRUE(notified.calls.empty()) << "a refused single reward raises nothing";
  EXPECT_EQ(world.Balance("HardCurrency"), 5) << "only the first run's grant";
}

TEST_F(RewardsServiceTest, AnUnlimitedRewardSharingAClaimedIdIsStillGiven) {
  // Puts a claim on the id shared. The two unlimited grants after it must still pay 10 each, which
  // makes 20.
  world.bed.Await(world.rewards->GiveSingleReward(Chest("shared", 5), false));
  world.bed.Await(world.rewards->GiveSingleReward(Recurring("shared", 10), false));
  world.bed.Await(world.rewards->GiveSingleReward(Recurring("shared", 10), false));
  EXPECT_EQ(world.Balance("SoftCurrency"), 20);
}

TEST_F(RewardsServiceTest, AnEmptyListStillNotifiesAndAnEmptyChestIsClaimed) {
  Notifications notified(*world.rewards);
  world.bed.Await(world.rewards->GiveMultipleRewards({}, true));
  ASSERT_EQ(notified.calls.size(), 1u);
  EXPECT_TRUE(notified.calls[0].ids.empty());
  EXPECT_TRUE(notified.calls[0].suppressFeedbacks);

  // A chest without credits pays nothing, yet it still notifies, as the second call shows, and its
  // id is stored as claimed.
  auto empty = std::make_shared<SingleCollectReward>("nothing", std::vector<CreditAmount>{}, "StageChest");
  world.bed.Await(world.rewards->GiveSingleReward(empty, false));
  EXPECT_EQ(notified.calls.size(), 2u);
  // Drained first because the claim is read back from the table rather than from the service.
  world.bed.Drain();
  EXPECT_EQ(world.bed.Await(Vantorel::ClaimedSingleCollectRewardsDao::GetDataAsHashSet()),
            (std::set<std::string>{"nothing"}));
}

TEST(RewardJson, ReadsBothKindsWithTheirStrategies) {
  const auto json = nlohmann::json::parse(
      R"({"Id": "r", "CreditsToAdd": [{"name": "SoftCurrency", "AMOUNT": 3}], "Placement": "StageReward"})");
  // The same JSON is read as either kind. It names no strategy, so the strategy id comes from the
  // type it is read into.
  const auto single = json.get<SingleCollectReward>();
  const auto unlimited = json.get<UnlimitedCollectReward>();
  EXPECT_EQ(single.StrategyID(), "singleCollectReward");
  EXPECT_EQ(unlimited.StrategyID(), "unlimitedCollectReward");
  ASSERT_EQ(unlimited.CreditsToAdd().size(), 1u);
  EXPECT_EQ(unlimited.CreditsToAdd()[0].Name(), "SoftCurrency");
  EXPECT_EQ(unlimited.CreditsToAdd()[0].Amount(), 3);
  EXPECT_EQ(unlimited.Placement(), "StageReward");
}

}  // namespace
