/*
 * Drives the gacha service through small generated boxes and checks how pity counts and their
 * thresholds come together. A count lives in the store as one row per counter id, while its
 * threshold is looked up in the configuration and may be replaced by a remote value. The tests
 * therefore look at both sides: the service's "count/threshold" text and the raw rows. Log
 * captures are opened just where the expected lines start to matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/reflection/TesterAction.hpp"
#include "economy/gacha/pity/QAToolsMethods.hpp"
#include "platform/log/Log.hpp"
#include "tests/economy/gacha/support/GachaWorld.hpp"

using Vantorel::Testing::Gacha::GachaWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shared by the lookup, increment, read and reset of an unknown id, which must all log this same
// line.
const char* const MissingEpci =
    "[Gacha]No PityCounterData found for PityCounterId epci. Check the id spelling or add this to the PityCountersConfig";

}  // namespace

TEST(PityCounters, CountsAreReadBackAfterARestartWithTheirThresholdsLookedUpAgain) {
  // Drawing Epic would reset "epic", so its weight of 1 against 100000 makes a natural Epic draw
  // in the three draws below very unlikely.
  GachaWorld world({{"Base", 100000, 0}, {"Epic", 1, 1, {"epic"}, {"epic"}}}, {{"epic", 10}, {"legendary", 40}},
                   R"({"PityCountersRemoteData": [{"PityCounterId": "epic", "ForceDropThreshold": 5}]})");
  auto box = world.Box();
  // Three draws stay under the remote threshold of 5, so none is forced and the count reaches 3.
  for (int draw = 0; draw < 3; ++draw) box->DrawResultEntry(false);
  world.Service().IncrementPityCounter("legendary", 7);
  EXPECT_THAT(world.StoredCounters(), ElementsAre("epic=3", "legendary=7"));

  // The rows carry only counts. After the restart 3 comes from the store, 5 from the remote value
  // again and 40 from the configuration.
  world.Restart();
  EXPECT_EQ(world.Service().GetPityCounterState("epic").ToString(), "3/5");
  EXPECT_EQ(world.Service().GetPityCounterState("legendary").ToString(), "7/40");
  EXPECT_THAT(world.Service().GetAllPityCounterIds(), ElementsAre("epic", "legendary"));
}

TEST(PityCounters, TheFirstRemoteElementForAConfiguredIdReplacesItsThresholdAndOthersAreIgnored) {
  // "legendary" appears twice, so 30 must win over both the configured 40 and the later 20. "epci"
  // has no configured counter and must not become one.
  GachaWorld world({{"A", 1, 0}}, {{"epic", 10}, {"legendary", 40}},
                   R"({"PityCountersRemoteData": [{"PityCounterId": "legendary", "ForceDropThreshold": 30},
                                                  {"PityCounterId": "legendary", "ForceDropThreshold": 20},
                                                  {"PityCounterId": "epci", "ForceDropThreshold": 1}]})");
  using Result = BrannicGames::Gacha::GachaService::DataGetResult;
  BrannicGames::Gacha::PitySystem::PityCounterData data;
  EXPECT_EQ(world.Service().TryGetPityDataWithRemoteOverrides("epic", data), Result::NoRemoteOverride);
  EXPECT_EQ(data.ForceDropThreshold, 10);
  EXPECT_EQ(world.Service().TryGetPityDataWithRemoteOverrides("legendary", data), Result::OverridenByRemote);
  EXPECT_EQ(data.ForceDropThreshold, 30);

  Engine::ScopedLogCapture log;
  EXPECT_EQ(world.Service().TryGetPityDataWithRemoteOverrides("epci", data), Result::NotFoundInConfig);
  EXPECT_EQ(world.Service().IncrementPityCounter("epci", 1).ToString(), "0/0");
  EXPECT_EQ(world.Service().GetPityCounterState("epci").ToString(), "0/0");
  world.Service().ResetPityCounter("epci");
  // One line for each of the four calls above, which shows that increment, read and reset report
  // the unknown id themselves.
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error), ElementsAre(MissingEpci, MissingEpci, MissingEpci, MissingEpci));
  EXPECT_THAT(world.StoredCounters(), IsEmpty()) << "nothing is stored for an unknown id";
}

// A read has a side effect here: the store is empty after start-up and holds "epic=0" after the
// first look.
TEST(PityCounters, ReadingACounterNeverStoredWritesItsRowAtZero) {
  GachaWorld world({{"A", 1, 0}}, {{"epic", 10}});
  EXPECT_THAT(world.StoredCounters(), IsEmpty());
  EXPECT_EQ(world.Service().GetPityCounterState("epic").ToString(), "0/10");
  EXPECT_THAT(world.StoredCounters(), ElementsAre("epic=0"));
}

TEST(PityCounters, AnEmptyRemoteValueLeavesTheConfiguredThresholdsWithOneErrorLine) {
  // Opened before the world is built, so that an error logged while the service is being created
  // is counted too.
  Engine::ScopedLogCapture log;
  GachaWorld world({{"A", 1, 0}}, {{"epic", 10}}, "");
  EXPECT_EQ(world.Service().GetPityCounterState("epic").ToString(), "0/10");
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error),
              ElementsAre("[Gacha]The remote value \"PityCounters\" is empty: the configured thresholds are used"));
}

TEST(PityCounters, TheTesterActionLogsEveryConfiguredCounterWithItsCountAndThreshold) {
  GachaWorld world({{"A", 1, 0}}, {{"epic", 10}, {"legendary", 40}},
                   R"({"PityCountersRemoteData": [{"PityCounterId": "epic", "ForceDropThreshold": 5}]})");
  world.Service().IncrementPityCounter("epic", 2);
  BrannicGames::Gacha::PitySystem::QAToolsMethods::RegisterTesterActions();
  Engine::ScopedLogCapture log;
  bool found = false;
  // The list holds the actions of the whole program, so the wanted one is picked by category and
  // label. The flag tells a missing action apart from one that logs the wrong text.
  for (const auto& [action, method] : Vantorel::FindAllTesterActions()) {
    if (action.Category() == "Gacha" && action.Label() == "Log All PityCounters") {
      found = true;
      method.Invoke();
    }
  }
  ASSERT_TRUE(found);
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Log),
              ::testing::Contains("[Gacha]v| <color=yellow>All Pity Counters</color> |v\nepic : 2 / 5\nlegendary : 0 / 40\n"));
}
