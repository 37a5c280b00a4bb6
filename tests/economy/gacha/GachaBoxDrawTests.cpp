/*
 * Draws from gacha boxes built in a test world and checks which group and entry come out and what
 * happens to the pity counters. A draw picks a natural group by weight, raises the counters the
 * groups select by, lets a triggered counter bring in its own group, then picks an entry and
 * resets the chosen group's counters. Group specifications read as name, weight, priority,
 * selection ids, reset ids and entries; pity specifications as id and threshold. Seeds are fixed,
 * so each run repeats the same draws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/NoResultGroupForPityCounterIdsException.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/random/Random.hpp"
#include "tests/economy/gacha/support/GachaWorld.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

using BrannicGames::Gacha::GachaBoxConfig;
using BrannicGames::Gacha::GachaResult;
using BrannicGames::Gacha::GachaResultGroup;
using BrannicGames::Gacha::NoResultGroupForPityCounterIdsException;
using Vantorel::Testing::Gacha::GachaWorld;
using Vantorel::Testing::Gacha::GroupSpec;
using Vantorel::Testing::Gacha::PitySpec;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> Names(const std::vector<std::shared_ptr<GachaResultGroup>>& groups) {
  std::vector<std::string> names;
  for (const auto& group : groups) names.push_back(group->name());
  return names;
}

// How often each group was chosen over a number of draws.
std::map<std::string, int> CountChosenGroups(GachaBoxConfig& box, int draws) {
  std::map<std::string, int> counts;
  // A group gets a key only once it has been chosen, so one that never came is absent from the map
  // and must be looked up with count before at.
  for (int i = 0; i < draws; ++i) ++counts[box.DrawResultEntry(false).SelectedEntryResultGroup->name()];
  return counts;
}

// The message of the logic error a draw fails with, or "" when it succeeds.
std::string DrawError(GachaBoxConfig& box) {
  try {
    // Only logic errors become text; an exception of another kind passes through and fails the
    // test.
    box.DrawResultEntry(false);
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

// Puts the build's own answer back after a test that pretends to be a release build.
struct ScopedDebugBuild {
  explicit ScopedDebugBuild(bool debugBuild) { Engine::Application::OverrideDebugBuildForTests(debugBuild); }
  // Clears the override and does not restore an earlier one, so these objects must follow each
  // other and not be nested. That is why the tests close the debug scope before they start the
  // release one.
  ~ScopedDebugBuild() { Engine::Application::OverrideDebugBuildForTests(std::nullopt); }
};

}  // namespace

TEST(GachaBoxDraw, GroupsComeInProportionToTheirWeightsAndAWeightOfZeroNeverComesNaturally) {
  GachaWorld world({{"A", 1, 0}, {"B", 1, 0}, {"C", 2, 0}, {"Zero", 0, 0}}, {});
  auto box = world.Box();
  // Seeded after the box is made, so that random numbers used in building the world cannot shift
  // the draws.
  Engine::Random::InitState(19);
  const std::map<std::string, int> counts = CountChosenGroups(*box, 10000);
  // Binomial spreads over 10 000 draws are about 43 (p = 0.25) and 50 (p = 0.5).
  EXPECT_NEAR(counts.count("A") ? counts.at("A") : 0, 2500, 200);
  EXPECT_NEAR(counts.count("B") ? counts.at("B") : 0, 2500, 200);
  // The weights add up to 4, so C expects 2/4 of the draws and A and B 1/4 each. The tolerance of
  // 200 is at least four spreads wide.
  EXPECT_NEAR(counts.count("C") ? counts.at("C") : 0, 5000, 200);
  EXPECT_EQ(counts.count("Zero"), 0u);
  EXPECT_THAT(world.StoredCounters(), IsEmpty()) << "no group selects by a counter";
}

TEST(GachaBoxDraw, TheSameSeedDrawsTheSameSequence) {
  GachaWorld world({{"A", 1, 0, {}, {}, {"001", "002", "003"}}, {"B", 1, 0, {}, {}, {"004", "005"}}}, {});
  auto box = world.Box();
  auto sequence = [&] {
    // Reseeds inside the lambda, so both calls start from the same state. The names compared are
    // those of entries, which covers the choice of the group and the choice within it.
    Engine::Random::InitState(7);
    std::vector<std::string> entries;
    for (int i = 0; i < 50; ++i) entries.push_back(box->DrawResultEntry(false).SelectedEntry->name());
    return entries;
  };
  EXPECT_EQ(sequence(), sequence());
}

TEST(GachaBoxDraw, ACounterOverriddenRemotelyForcesItsGroupOnTheFifthDrawAndIsReset) {
  // The weights of 100000 to 1 make Common the natural result, so Epic can be put down to its
  // counter. The remote threshold of 5 replaces the configured 10.
  GachaWorld world({{"Common", 100000, 0}, {"Epic", 1, 2, {"epic"}, {"epic"}, {"005"}}}, {{"epic", 10}},
                   R"({"PityCountersRemoteData": [{"PityCounterId": "epic", "ForceDropThreshold": 5}]})");
  std::vector<std::string> changes;
  world.Service().OnPityCounterChange().Add(
      [&](const std::string& id, const BrannicGames::Gacha::PitySystem::PityCounterState& state) {
        changes.push_back(id + " " + state.ToString());
      });
  auto box = world.Box();
  Engine::Random::InitState(3);
  for (int draw = 1; draw <= 4; ++draw) {
    GachaResult result = box->DrawResultEntry(false);
    EXPECT_EQ(result.SelectedEntryResultGroup->name(), "Common") << draw;
    EXPECT_FALSE(result.TriggeredPityCounterIds.has_value()) << draw;
    EXPECT_FALSE(result.FilteredResultGroups.has_value()) << draw;
    EXPECT_EQ(world.Service().GetPityCounterState("epic").ToString(), std::to_string(draw) + "/5");
  }
  // The fifth raise takes the counter to 5, and reaching the threshold is enough to trigger. Epic
  // has the higher priority, 2 against 0, and replaces the natural group.
  GachaResult fifth = box->DrawResultEntry(false);
  EXPECT_EQ(fifth.SelectedEntryResultGroup->name(), "Epic");
  EXPECT_EQ(fifth.SelectedEntry->name(), "UnitCard_005");
  EXPECT_THAT(*fifth.TriggeredPityCounterIds, ElementsAre("epic"));
  EXPECT_THAT(Names(*fifth.FilteredResultGroups), ElementsAre("Epic"));
  // The final draw reports twice, first the raise to 5/5 and then the reset, so a listener sees
  // the full counter before it drops to 0.
  EXPECT_THAT(changes, ElementsAre("epic 1/5", "epic 2/5", "epic 3/5", "epic 4/5", "epic 5/5", "epic 0/5"));
  EXPECT_THAT(world.StoredCounters(), ElementsAre("epic=0"));

  box->DrawResultEntry(false);
  EXPECT_EQ(world.Service().GetPityCounterState("epic").ToString(), "1/5") << "counting starts again after the reset";
}

TEST(GachaBoxDraw, TheHigherPriorityWinsBetweenTheNaturalAndThePityGroupAndEqualGoesToPity) {
  struct Case {
    int naturalPriority;
    std::string chosen;
    std::string counterAfterTwoDraws;
  };
  for (const Case& c : {Case{5, "Pity", "0/1"}, Case{6, "Natural", "2/1"}}) {
    SCOPED_TRACE(c.naturalPriority);
    // Pity has priority 5 in both cases. An equal 5 lets it win, so the counter goes to 1 and back
    // to 0 on each draw; a natural priority of 6 beats it, and two draws leave the counter at 2.
    GachaWorld world({{"Natural", 100000, c.naturalPriority}, {"Pity", 1, 5, {"x"}, {"x"}}}, {{"x", 1}});
    auto box = world.Box();
    Engine::Random::InitState(11);
    GachaResult first = box->DrawResultEntry(false);
    EXPECT_EQ(first.SelectedEntryResultGroup->name(), c.chosen);
    GachaResult second = box->DrawResultEntry(false);
    EXPECT_EQ(second.SelectedEntryResultGroup->name(), c.chosen);
    // The natural group does not reset "x", so the counter stays past its threshold and
    // triggers again; the pity group resets it before the next raise.
    ASSERT_TRUE(second.TriggeredPityCounterIds.has_value());
    EXPECT_THAT(*second.TriggeredPityCounterIds, ElementsAre("x"));
    EXPECT_EQ(world.Service().GetPityCounterState("x").ToString(), c.counterAfterTwoDraws);
  }
}

TEST(GachaBoxDraw, OnlyTheEligibleGroupsOfTheHighestPriorityTakePartInThePityDrawByWeight) {
  // No group resets "x", so with a threshold of 1 it is triggered on the first draw and on each
  // one after. Low has by far the largest weight of the three, which shows that priority is
  // settled before weight.
  GachaWorld world({{"Base", 100000, 0}, {"HighA", 1, 3, {"x"}}, {"HighB", 3, 3, {"x"}}, {"Low", 100, 1, {"x"}}},
                   {{"x", 1}});
  auto box = world.Box();
  Engine::Random::InitState(5);
  GachaResult forced = box->DrawResultEntry(false);
  EXPECT_THAT(Names(*forced.FilteredResultGroups), ElementsAre("HighA", "HighB", "Low")) << "every priority is listed";
  const std::map<std::string, int> counts = CountChosenGroups(*box, 4000);
  EXPECT_EQ(counts.count("Low"), 0u);
  EXPECT_EQ(counts.count("Base"), 0u);
  // Weights of 1 and 3 share 4000 draws as 1000 and 3000. The spread is about 27, well inside the
  // tolerance.
  EXPECT_NEAR(counts.at("HighA"), 1000, 120);
  EXPECT_NEAR(counts.at("HighB"), 3000, 120);
}

TEST(GachaBoxDraw, EachSelectionIdIsRaisedOncePerDrawAndAnyTriggeredIdMakesItsGroupEligible) {
  GachaWorld world({{"Base", 100000, 0}, {"One", 1, 1, {"x"}}, {"Two", 1, 2, {"x", "y"}}}, {{"x", 100}, {"y", 3}});
  auto box = world.Box();
  Engine::Random::InitState(2);
  box->DrawResultEntry(false);
  box->DrawResultEntry(false);
  EXPECT_EQ(world.Service().GetPityCounterState("x").ToString(), "2/100") << "listed by two groups, raised once";
  // The third raise takes "y" to its threshold of 3 while "x" stands at 3 of 100. One selects only
  // by "x" and is therefore not eligible.
  GachaResult third = box->DrawResultEntry(false);
  EXPECT_THAT(*third.TriggeredPityCounterIds, ElementsAre("y"));
  EXPECT_THAT(Names(*third.FilteredResultGroups), ElementsAre("Two")) << "y alone makes Two eligible";
  EXPECT_EQ(third.SelectedEntryResultGroup->name(), "Two");
}

TEST(GachaBoxDraw, AnUnknownSelectionIdLogsItsErrorAtEachDrawIsAlwaysTriggeredAndNeverStored) {
  GachaWorld world({{"Base", 100000, 0}, {"Typo", 1, 1, {"epci"}}}, {{"epic", 10}});
  auto box = world.Box();
  Engine::ScopedLogCapture log;
  Engine::Random::InitState(4);
  // An id without data has no counter to fill or reset, so it triggers on each draw, and Typo's
  // priority of 1 beats Base's 0.
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(box->DrawResultEntry(false).SelectedEntryResultGroup->name(), "Typo");
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error),
              ElementsAre("[Gacha]No PityCounterData found for PityCounterId epci. Check the id spelling or add this to "
                          "the PityCountersConfig",
                          "[Gacha]No PityCounterData found for PityCounterId epci. Check the id spelling or add this to "
                          "the PityCountersConfig",
                          "[Gacha]No PityCounterData found for PityCounterId epci. Check the id spelling or add this to "
                          "the PityCountersConfig"));
  EXPECT_THAT(world.StoredCounters(), IsEmpty());
}

TEST(GachaBoxDraw, TheDrawLogIsKeptOnlyWhenAskedInADevelopmentBuild) {
  struct Case {
    int threshold;
    std::string log;
  };
  // With threshold 1 the first draw triggers "b" and the log shows the pity group taking over.
  // With threshold 5 the four draws made below never reach it. The reset line comes before the
  // selected entry in the first log and after it in the second.
  const Case cases[] = {
      {1,
       "v| Gacha Box Draw Process |v\n"
       "Pre pitySystem drawn Result Group: \n * A\n - Priority: 0 | Weight: 10\n"
       "PityCounterIds:\n - b\n"
       "TriggeredPityCounterIds:\n - b\n"
       "Result Groups selected with PitySystem:\n - B\n"
       "PitySystem selected highest priority: \n * B\n - Priority: 1 | Weight: 0\n"
       "SelectedGroup: B\n"
       "Reset PityCounterIds: b\n"
       "Selected Entry: UnitCard_002\n"},
      {5,
       "v| Gacha Box Draw Process |v\n"
       "Pre pitySystem drawn Result Group: \n * A\n - Priority: 0 | Weight: 10\n"
       "PityCounterIds:\n - b\n"
       "No PityCounterIds triggered\n"
       "Selected Entry: UnitCard_001\n"
       "Reset PityCounterIds: \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threshold);
    // B weighs nothing, so it only ever comes by its counter, and A is the natural group.
    GachaWorld world({{"A", 10, 0, {}, {}, {"001"}}, {"B", 0, 1, {"b"}, {"b"}, {"002"}}}, {{"b", c.threshold}});
    auto box = world.Box();
    {
      ScopedDebugBuild debug(true);
      EXPECT_EQ(box->DrawResultEntry(true).DrawProcessLogs, c.log);
      EXPECT_EQ(box->DrawResultEntry(false).DrawProcessLogs, "Debug Process Logs not enabled");
    }
    // In a release build a log that was asked for stays empty, while a draw that did not ask still
    // returns the fixed text.
    ScopedDebugBuild release(false);
    EXPECT_EQ(box->DrawResultEntry(true).DrawProcessLogs, "");
    EXPECT_EQ(box->DrawResultEntry(false).DrawProcessLogs, "Debug Process Logs not enabled");
  }
}

TEST(GachaBoxDraw, ABoxThatCannotBeDrawnFromFailsWithAClearErrorBeforeAnyCounterMoves) {
  // A single raise would trigger "x", so the counter staying at 0 shows that the natural draw
  // comes first and fails before any raise.
  GachaWorld world({{"A", 0, 0, {"x"}}, {"B", 0, 1, {"x"}}}, {{"x", 1}});
  auto box = world.Box();
  EXPECT_EQ(DrawError(*box), "The gacha box 'TestBox' has no result group with a positive weight");
  EXPECT_EQ(world.Service().GetPityCounterState("x").ToString(), "0/1");
}

TEST(GachaBoxDraw, AChosenGroupWithoutEntriesFailsBeforeItsCountersAreReset) {
  // Empty is chosen through "x", and its missing entries are noticed only when the entry is drawn.
  // That step comes before the reset, so the counter keeps its raise.
  GachaWorld world({{"Base", 100000, 0}, {"Empty", 1, 1, {"x"}, {"x"}, {}}}, {{"x", 1}});
  auto box = world.Box();
  EXPECT_EQ(DrawError(*box), "The result group 'Empty' has no result entries to draw");
  EXPECT_EQ(world.Service().GetPityCounterState("x").ToString(), "1/1") << "raised, as every draw does, not reset";
}

TEST(GachaBoxDraw, TheExceptionForTriggeredIdsWithoutAGroupNamesTheIdsAndTheBoxAsset) {
  GachaWorld world({{"A", 1, 0}}, {});
  auto box = world.Box();
  // Built by hand, as the message is what matters here; the box is passed only to supply its asset
  // name.
  NoResultGroupForPityCounterIdsException error({"epic", "legendary"}, *box);
  EXPECT_STREQ(error.what(),
               "No Result Group match for pity counter ids: [epic, legendary] in box TestBox.\n"
               "Are you missing a group any of the ids?");
}

TEST(GachaBoxDraw, TestersSeeEveryGroupAndEntryOfABoxInADevelopmentBuildOnly) {
  GachaWorld world({{"A", 3, 0, {"x", "y"}, {}, {"001", "002"}}, {"B", 1, 0, {}, {}, {"003"}}}, {});
  auto box = world.Box();
  {
    ScopedDebugBuild debug(true);
    EXPECT_EQ(box->GetAllGroupsAndEntriesLog(),
              "v| <color=cyan>Gacha Box Config</color> |v\n"
              "Box: TestBox\n"
              "> ResultGroup: A\nWeight: 3 | PityCounterIds x, y\n>> UnitCard_001\n>> UnitCard_002\n"
              "> ResultGroup: B\nWeight: 1 | PityCounterIds \n>> UnitCard_003\n");
  }
  ScopedDebugBuild release(false);
  EXPECT_EQ(box->GetAllGroupsAndEntriesLog(), "");
}

TEST(GachaResultGroupTools, AClonedGroupCopiesItsNumbersAndListsAndAnOverrideLastsUntilReset) {
  GachaWorld world({{"A", 3, 4, {"x"}, {"y"}, {"001", "002"}}}, {});
  auto box = world.Box();
  std::shared_ptr<GachaResultGroup> group = box->ResultGroups().front();
  std::shared_ptr<GachaResultGroup> clone = group->Clone();
  EXPECT_EQ(clone->Weight(), 3);
  EXPECT_EQ(clone->Priority(), 4);
  EXPECT_THAT(clone->SelectionPityCounterIds(), ElementsAre("x"));
  EXPECT_THAT(clone->ResetPityCounterIds(), ElementsAre("y"));
  // Unit-card entries cannot be cloned: they leave empty places.
  EXPECT_THAT(clone->ResultEntries(), ElementsAre(nullptr, nullptr));
  // The accessor returns the clone's own list for editing, so the change would show in the
  // original if the two shared it.
  clone->SelectionPityCounterIds().push_back("z");
  EXPECT_THAT(group->SelectionPityCounterIds(), ElementsAre("x")) << "the copies are the clone's own";

  // An override of one entry leaves the draw a single possible result, so no seed is needed.
  group->OverrideResultEntries({group->ResultEntries().back()});
  EXPECT_EQ(group->DrawResult()->name(), "UnitCard_002");
  group->ResetResultEntriesOverride();
  EXPECT_EQ(group->ResultEntries().size(), 2u);

  // An empty override is still an override: the box shows no groups at all and does not fall back
  // to its own until the reset.
  box->OverrideResultGroups({});
  EXPECT_THAT(box->ResultGroups(), IsEmpty());
  box->ResetResultGroupsOverride();
  EXPECT_EQ(box->ResultGroups().size(), 1u);
}

TEST(GachaBoxAssets, AssetsOfTheOlderLayoutReadTheirCapitalisedFields) {
  Vantorel::Testing::TempFolder content;
  std::filesystem::create_directories(content.Path() / "Gacha");
  std::ofstream(content / "Gacha/OldGroup.json")
      << R"({"$type": "GachaResultGroup", "address": "Gacha/OldGroup", "Weight": 4, "ResultEntries": []})";
  // The box points to its group by address, so loading the box must also load and link the group
  // asset.
  std::ofstream(content / "Gacha/OldBox.json")
      << R"({"$type": "GachaBoxConfig", "address": "Gacha/OldBox", "Name": "Old", "ResultGroups": [{"$ref": "Gacha/OldGroup"}]})";
  Vantorel::Testing::EngineHost host(content.Path());
  Engine::ScopedLogCapture log;
  auto load = host.Content().LoadAssetAsync<GachaBoxConfig>("Gacha/OldBox");
  // Loading is asynchronous and moves as the host is stepped; the result is taken only once the
  // load has completed.
  host.StepUntil([&] { return load.IsCompleted(); }, 10);
  std::shared_ptr<GachaBoxConfig> box = load.GetResult();
  EXPECT_EQ(box->BoxName(), "Old");
  ASSERT_EQ(box->ResultGroups().size(), 1u);
  EXPECT_EQ(box->ResultGroups()[0]->Weight(), 4);
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Warning), IsEmpty()) << "every field was read";
}
