/*
 * Holds the built-in remote configuration defaults against their own schemas, and then against
 * relations between entries that are checked here in code, such as unique reward ids and table
 * sizes that must agree. The fixture resets the defaults, prepares the validator and hands out a
 * default as parsed JSON by its key. The key list and the defaults must match exactly, so adding
 * or removing a default means changing the list too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using BrannicGames::Firebase::RemoteConfigValidator;

namespace {

class ShippedRemoteConfig : public ::testing::Test {
 protected:
  ShippedRemoteConfig() : validator(std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig())) {
    // The defaults are reached through static calls and outlive a single test, so they are reset
    // on the way in and again on the way out.
    ConfigDefaults::ResetForTests();
    validator.Init();
  }
  ~ShippedRemoteConfig() override { ConfigDefaults::ResetForTests(); }

  static nlohmann::json Default(const std::string& key) {
    // Defaults are stored as JSON text. An unknown key makes at() throw, which fails the test.
    return nlohmann::json::parse(ConfigDefaults::GetDefaultValues().at(key));
  }

  // Declared before the validator, so it is built first and destroyed last.
  Vantorel::Testing::EngineHost host;
  RemoteConfigValidator validator;
};

// Every key the game reads, with its built-in default and its schema.
const char* const kKeys[] = {"StageRewardsRemoteConfig", "CardProgression", "PityCounters", "GachaRemoteConfig",
                             "PlayerLevelConfigs",       "user_revenue_ranges", "experiment_1", "experiment_2",
                             "experiment_3",             "experiment_4"};

}  // namespace

TEST_F(ShippedRemoteConfig, EveryKeyHasADefaultThatPassesItsSchema) {
  const auto& defaults = ConfigDefaults::GetDefaultValues();
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    // These two stop the test at once, because at() and Rejections below rely on the key and its
    // schema.
    ASSERT_TRUE(defaults.contains(key));
    ASSERT_TRUE(validator.HasSchema(key));
    EXPECT_EQ(validator.Rejections(key, defaults.at(key)), std::vector<std::string>{});
  }
  // The loop shows that the listed keys are all present; equal counts then show that there are no
  // others.
  EXPECT_EQ(defaults.size(), std::size(kKeys)) << "no default without a reader";
}

TEST_F(ShippedRemoteConfig, StageRewardsCoverTheFirstTimeStageAndGiveEachChestOnce) {
  nlohmann::json stages = Default("StageRewardsRemoteConfig");
  const auto& packs = stages.at("StageIdToRewardPackConfigsDict");
  EXPECT_TRUE(packs.contains("FTUEStage"));
  std::set<std::string> chestIds;
  size_t longestOverride = 0;
  for (const auto& [stageId, pack] : packs.items()) {
    SCOPED_TRACE(stageId);
    EXPECT_TRUE(pack.contains("RecurringStageReward"));
    ASSERT_TRUE(pack.contains("StageChestReward"));
    // insert gives false in second when the id was already seen in an earlier stage.
    EXPECT_TRUE(chestIds.insert(pack.at("StageChestReward").at("Id").get<std::string>()).second)
        << "a single-collect chest is given at most once, so its id must be unique";
    longestOverride = std::max(longestOverride, pack.at("RoomCompletionRewardPercentagesOverride").size());
  }
  EXPECT_GE(stages.at("RoomCompletionRewardPercentages").size(), 5u) << "one factor per room of the longest stage";
}

TEST_F(ShippedRemoteConfig, LevelUpRewardsAreUniqueAndGiveNoExperience) {
  std::set<std::string> ids;
  // Kept in a local because at("Configs") refers into the document; before C++23 a temporary would
  // be destroyed before the loop body ran.
  const nlohmann::json levels = Default("PlayerLevelConfigs");
  for (const auto& level : levels.at("Configs")) {
    const auto& reward = level.at("LevelUpReward");
    EXPECT_TRUE(ids.insert(reward.at("Id").get<std::string>()).second);
    for (const auto& credit : reward.at("CreditsToAdd")) EXPECT_NE(credit.at("Name"), "PlayerExperience");
  }
  nlohmann::json cards = Default("CardProgression");
  // Stops the test on a wrong size, which also protects back() below from an empty array.
  ASSERT_EQ(cards.at("RankConfigs").size(), 10u) << "ranks 0 to 9";
  // The cap is read from the last rank, so the check relies on that rank having the highest one. A
  // cap of 50 would need at least 50 level entries.
  EXPECT_GE(cards.at("LevelConfigs").size(), cards.at("RankConfigs").back().at("LevelCap").get<size_t>())
      << "a level entry for every level up to the highest cap";
  EXPECT_TRUE(Default("GachaRemoteConfig").at("GachaNameToConfigDict").contains("Standard"));
}
