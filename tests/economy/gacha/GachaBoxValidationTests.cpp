// What makes a box impossible to draw from, found before any draw: the table of broken boxes,
// and the shipped box, which has none of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/gacha/GachaBoxValidation.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/gacha/pity/PityCountersConstants.hpp"
#include "tests/economy/gacha/support/GachaWorld.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Gacha::GachaBoxValidation;
using Vantorel::Testing::Gacha::GachaWorld;
using Vantorel::Testing::Gacha::GroupSpec;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every case builds its own world with one configured counter, "epic", so "epik" is unknown in the
// mistyped case. The messages call the box 'TestBox' after its asset address, although the world
// gives it the box name "Test".
TEST(GachaBoxValidation, FindsEveryGroupThatWouldMakeADrawFailAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<GroupSpec> groups;
    // The complete expected list in order, empty for a box without problems.
    std::vector<std::string> problems;
  };
  // Group values are positional: name, weight, priority, selection ids, reset ids, cards. Cases
  // about missing entries must spell out the empty card list, because a group that leaves it out
  // still gets entries. In the last case the group's own problem comes before the one about the
  // whole box.
  const std::vector<Case> cases = {
      {"a sound box", {{"Common", 70, 0}, {"Epic", 7, 2, {"epic"}, {"epic"}}}, {}},
      {"a group of no weight that nothing can force is never drawn", {{"Common", 1, 0}, {"Spare", 0, 0, {}, {}, {}}}, {}},
      {"a forcible group without weight",
       {{"Common", 1, 0}, {"Epic", 0, 2, {"epic"}}},
       {"The gacha box 'TestBox' group 'Epic' can be forced by pity counters but has no weight"}},
      {"a forcible group without entries",
       {{"Common", 1, 0}, {"Epic", 5, 2, {"epic"}, {}, {}}},
       {"The gacha box 'TestBox' group 'Epic' can be drawn but has no result entries"}},
      {"a weighted group without entries",
       {{"Common", 1, 0, {}, {}, {}}},
       {"The gacha box 'TestBox' group 'Common' can be drawn but has no result entries"}},
      {"a mistyped selection id",
       {{"Common", 1, 0}, {"Epic", 5, 2, {"epik"}}},
       {"The gacha box 'TestBox' group 'Epic' selects by the unknown pity counter 'epik'"}},
      {"no weight anywhere",
       {{"Epic", 0, 2, {"epic"}}},
       {"The gacha box 'TestBox' group 'Epic' can be forced by pity counters but has no weight",
        "The gacha box 'TestBox' has no result group with a positive weight"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GachaWorld world(c.groups, {{"epic", 10}});
    // Comparing whole vectors makes a surplus message fail the case just as a missing one does.
    EXPECT_EQ(GachaBoxValidation::FindProblems(*world.Box(), world.Service().GetAllPityCounterIds()), c.problems);
  }
}

TEST(GachaBoxValidation, TheShippedStandardBoxCanBeDrawnFrom) {
  Vantorel::Testing::EngineHost host;
  auto box = host.Content().LoadAssetAsync<BrannicGames::Gacha::GachaBoxConfig>("Gacha/Standard");
  auto pity = host.Content().LoadAssetAsync<BrannicGames::Gacha::PitySystem::PityCountersConfig>(
      BrannicGames::Gacha::PitySystem::Constants::PityCountersConfigAddress);
  // Both loads are already started, so one wait serves them; the results are read only after it.
  host.StepUntil([&] { return box.IsCompleted() && pity.IsCompleted(); }, 10);
  EXPECT_THAT(GachaBoxValidation::FindProblems(*box.GetResult(), pity.GetResult()->GetAllPityCounterIds()), IsEmpty());
}
