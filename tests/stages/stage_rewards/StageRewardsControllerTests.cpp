/*
 * Plays reward rounds from end to end: the result of a run is cached on the controller, then given
 * through the registered rewards service, and the tests read balances, reported reward lists and
 * error lines. What a run earns depends on the stage's pack, the index of the last completed room,
 * whether the run was won and the state of the first-time flow. That state is set through static
 * calls, so the fixture puts it to completed before each test, and tests about the flow change it
 * before they cache. Giving empties the cache, whether or not it succeeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/rewards/IRewardsService.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/StageRewardsController.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"
#include "tests/stages/rewards/RewardsWorld.hpp"

namespace {

using Vantorel::FTUEHelper;
using Vantorel::StageRewardsController;
using Level = Vantorel::Testing::RecordingLogger::Level;
using ServiceLocator::GameServices;

// A 3-room stage with factors [0.2, 0.5, 1.0], a chest of 5 gems and 10 coins every run; one
// stage with its own factors; one without a chest; the factors stop after two rooms elsewhere.
constexpr const char* Packs = R"({
  "RoomCompletionRewardPercentages": [0.2, 0.5, 1.0],
  "StageIdToRewardPackConfigsDict": {
    "Stage_01": {"RoomCompletionRewardPercentagesOverride": [],
                 "StageChestReward": {"Id": "chest_01", "CreditsToAdd": [{"Name": "HardCurrency", "Amount": 5}], "Placement": "StageChest"},
                 "RecurringStageReward": {"Id": "run_01", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 10}], "Placement": "StageReward"}},
    "Stage_02": {"RoomCompletionRewardPercentagesOverride": [0.9],
                 "RecurringStageReward": {"Id": "run_02", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 10}, {"Name": "PlayerExperience", "Amount": 1}], "Placement": "StageReward"}},
    "Stage_03": {"RoomCompletionRewardPercentagesOverride": [0.2, 0.5],
                 "RecurringStageReward": {"Id": "run_03", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 10}], "Placement": "StageReward"}}
  }})";

struct StageRewardsTest : ::testing::Test {
  StageRewardsTest() {
    // Filled in before a test builds its controller, so the packs are there whenever the
    // controller reads them.
    remote.values["StageRewardsRemoteConfig"] = Packs;
    // During the first-time flow a lost run can earn the chest too, which would break the tests
    // that expect none.
    FTUEHelper::SetFTUECompleted();
  }

  // Waits for the give to end. A failed give comes out of here as its exception, which the
  // failing-service test relies on.
  void Give(StageRewardsController& controller) { world.bed.Await(controller.TryGiveCachedLastRunStageRewards()); }

  Vantorel::Testing::Stages::RewardsWorld world;
  Vantorel::Testing::Gacha::FakeRemoteConfig remote;
};

TEST_F(StageRewardsTest, AWonRunEarnsTheChestAndTheFullRecurringReward) {
  StageRewardsController controller(remote);
  // Index 2 is the third and last room, with factor 1.0, so the 10 coins stay 10; the win adds the
  // chest's 5 gems.
  controller.CacheStageRewards("Stage_01", 2, true);
  Give(controller);
  EXPECT_EQ(world.Balance("HardCurrency"), 5);
  EXPECT_EQ(world.Balance("SoftCurrency"), 10);
  EXPECT_FALSE(controller.HasCachedStageRewards());
}

TEST_F(StageRewardsTest, ALostRoomScalesTheRecurringRewardByTheLastCompletedRoom) {
  StageRewardsController controller(remote);
  // The index names the last completed room, counted from 0: index 0 picks the first factor, and
  // 10 coins times 0.2 gives 2.
  controller.CacheStageRewards("Stage_01", 0, false);  // lost in room 2 of 3
  Give(controller);
  EXPECT_EQ(world.Balance("SoftCurrency"), 2) << "factor 0.2";
  EXPECT_EQ(world.Balance("HardCurrency"), 0) << "no chest for a lost run once the first-time flow is over";

  // With -1 no room was completed, so no factor applies, and without a chest there is nothing to
  // cache.
  controller.CacheStageRewards("Stage_01", -1, false);  // lost in the first room
  EXPECT_FALSE(controller.HasCachedStageRewards());
}

TEST_F(StageRewardsTest, TheFirstTimeRunEarnsItsChestEvenWhenLost) {
  FTUEHelper::SetFTUESlideshowOver();
  StageRewardsController controller(remote);
  // The same arguments cache nothing once the flow is over, so the 5 gems come from the flow's
  // state alone.
  controller.CacheStageRewards("Stage_01", -1, false);
  Give(controller);
  EXPECT_EQ(world.Balance("HardCurrency"), 5);
}

TEST_F(StageRewardsTest, APackWithoutAChestGivesOnlyItsOwnFactorsRewardDuringTheFirstTimeFlow) {
  FTUEHelper::SetFTUEFirstPlay();
  StageRewardsController controller(remote);
  controller.CacheStageRewards("Stage_02", 0, false);
  Vantorel::RewardList given;
  // Copies the list out of the notification, because the balances alone can't show how many
  // rewards were handed over.
  world.rewards->OnRewardsGiven().Add([&](const Vantorel::RewardList& list, bool) { given = list; });
  Give(controller);
  // An assert rather than an expect: the next check indexes the list, which must not be empty.
  ASSERT_EQ(given.size(), 1u) << "an absent chest is not cached (a null reward would fail the whole give)";
  EXPECT_EQ(given[0]->Id(), "run_02");
  EXPECT_EQ(world.Balance("SoftCurrency"), 9) << "the stage's own factor 0.9, not the global 0.2";
  EXPECT_EQ(world.Balance("PlayerExperience"), 0) << "0.9 rounds to 0 and is dropped";
}

TEST_F(StageRewardsTest, TwoRunsBeforeTheHubAreGivenTogetherAndShown) {
  StageRewardsController controller(remote);
  controller.CacheStageRewards("Stage_01", 0, false);
  controller.CacheStageRewards("Stage_01", 2, true);
  std::vector<bool> suppressed;
  std::vector<size_t> sizes;
  world.rewards->OnRewardsGiven().Add([&](const Vantorel::RewardList& list, bool suppress) {
    sizes.push_back(list.size());
    suppressed.push_back(suppress);
  });
  Give(controller);
  // The first give emptied the cache, so this one must complete without raising the event; `sizes`
  // would otherwise hold a second entry.
  Give(controller);  // nothing left: no second notification
  // One list of three: the lost run's 2 coins, the won run's chest and its 10 coins. The rewards
  // stay separate, and the coins add up to 12.
  EXPECT_EQ(sizes, std::vector<size_t>{3});
  EXPECT_EQ(suppressed, std::vector<bool>{false});
  EXPECT_EQ(world.Balance("SoftCurrency"), 12);
}

TEST_F(StageRewardsTest, AFactorTableShorterThanTheStageUsesItsLastFactorWithAnError) {
  StageRewardsController controller(remote);
  // Index 4 is past the stage's own two factors, so 10 coins times 0.5 gives 5. The global table,
  // whose last factor is 1.0, does not step in; it would give 10.
  EXPECT_NO_THROW(controller.CacheStageRewards("Stage_03", 4, true));
  Give(controller);
  EXPECT_EQ(world.Balance("SoftCurrency"), 5) << "factor 0.5, the table's last";
  EXPECT_EQ(world.logger->Lines(Level::Error),
            std::vector<std::string>{
                "[Rewards]The room completion factors of stage Stage_03 stop before room index 4: the last factor is used"});
}

TEST_F(StageRewardsTest, AStageWithoutAPackEarnsNothingWithAnError) {
  StageRewardsController controller(remote);
  // Even a won run caches nothing for an unknown stage; the problem is logged, not thrown.
  controller.CacheStageRewards("Stage_99", 2, true);
  EXPECT_FALSE(controller.HasCachedStageRewards());
  EXPECT_EQ(world.logger->Lines(Level::Error),
            std::vector<std::string>{"[Rewards]No stage rewards remote config set for stage Stage_99"});
}

// A rewards service whose give fails after being handed the rewards.
class FailingRewards : public Vantorel::IRewardsService {
 public:
  Engine::Event<const Vantorel::RewardList&, bool>& OnRewardsGiven() override { return given; }
  Engine::Task<void> GiveMultipleRewards(Vantorel::RewardList rewards, bool) override {
    // Noted before the failure, so the test can count the attempts although none succeeds.
    handed.push_back(rewards.size());
    // The failure travels inside the returned task, so it surfaces where the task is awaited, not
    // at this call.
    return Engine::Tasks::FromException<void>(std::make_exception_ptr(std::runtime_error("the shop failed")));
  }
  Engine::Task<void> GiveSingleReward(std::shared_ptr<Vantorel::IReward>, bool) override {
    return Engine::Tasks::CompletedTask();
  }
  bool HasRewardBeenCollectedBefore(const Vantorel::IReward&) const override { return false; }

  std::vector<size_t> handed;

 private:
  Engine::Event<const Vantorel::RewardList&, bool> given;
};

TEST_F(StageRewardsTest, RewardsAreTakenOutBeforeTheGiveSoAFailureCannotGiveThemTwice) {
  auto failing = std::make_shared<FailingRewards>();
  // Registered before the controller is built, so it is in place whether the controller looks it
  // up then or at the give.
  GameServices::RegisterService<Vantorel::IRewardsService>(failing);
  StageRewardsController controller(remote);
  controller.CacheStageRewards("Stage_01", 2, true);
  EXPECT_THROW(Give(controller), std::runtime_error);
  EXPECT_FALSE(controller.HasCachedStageRewards());
  // This await must not throw: with the cache empty, the failing service isn't called again.
  // `handed` keeps its single entry, 2, for the chest and the recurring reward.
  world.bed.Await(controller.TryGiveCachedLastRunStageRewards());
  EXPECT_EQ(failing->handed, std::vector<size_t>{2}) << "the next hub has nothing left to give again";
}

struct Rounding {
  double value;
  double rounded;
};

// The threshold is 0.95 in single precision, about 0.949999988 as a double. A fraction at or above
// it rounds up and a smaller one is dropped, so 2.96 gives 3, 2.94 gives 2, and 0.9499999 falls
// just short and gives 0.
TEST(StageRewardRounding, RoundsUpOnlyFromTheSinglePrecisionThreshold) {
  const Rounding table[] = {{2.96, 3}, {2.94, 2}, {0.97, 1}, {0.9, 0}, {10.0, 10}, {2.0000001, 2},
                            {0.949999988079071, 1}, {0.9499999, 0}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(StageRewardsController::RoundScaledAmount(row.value), row.rounded);
  }
}

}  // namespace
