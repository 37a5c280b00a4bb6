/*
 * Checks which units may merge and what a merge leaves behind, using units spawned in a test
 * world. The first test puts pairs of different kinds to IsMergePossible and then sorts one unit's
 * neighbours with GetMergeableUnits. The second runs TryMergeUnits on a refused pair, then on a
 * matching one until its task completes, and compares the new unit with the two it replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/BoardUnit.hpp"
#include "platform/core/Ref.hpp"
#include "stages/grid/MergeService.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::MergeService;
using Vantorel::Testing::Units::UnitWorld;
using BoardUnit = Vantorel::Core::Units::BoardUnit;
using Team = UnitWorld::Team;

TEST(MergeService, OnlyTwoUnitsOfOneSideOneCardAndOneTierBelowTheLastMerge) {
  UnitWorld world;
  MergeService merge;
  BoardUnit* a = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* b = world.Spawn("T01", Team::Player, {1, 0});
  BoardUnit* higher = world.Spawn("T01", Team::Player, {2, 0}, 1);
  BoardUnit* otherCard = world.Spawn("T02", Team::Player, {3, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {0, 3});
  // Tiers count from zero, so 3 is the fourth. These two agree in side, card and tier, which
  // leaves the tier limit as the only reason to refuse them.
  BoardUnit* last1 = world.Spawn("T01", Team::Player, {0, 1}, 3);
  BoardUnit* last2 = world.Spawn("T01", Team::Player, {1, 1}, 3);
  struct Case {
    const char* name;
    BoardUnit* first;
    BoardUnit* second;
    bool possible;
  };
  const Case cases[] = {
      {"same card and tier", a, b, true},  {"different tiers", a, higher, false},
      {"different cards", a, otherCard, false}, {"itself", a, a, false},
      {"different sides", a, enemy, false}, {"the last tier", last1, last2, false},
      {"no unit", a, nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(merge.IsMergePossible(c.first, c.second), c.possible) << c.name;

  std::vector<BoardUnit*> mergeable;
  std::vector<BoardUnit*> notMergeable;
  // The enemy stands in the same world but belongs in neither list. Vector equality also compares
  // order, so both lists must follow the order of spawning.
  merge.GetMergeableUnits(a, mergeable, notMergeable);
  EXPECT_EQ(mergeable, std::vector<BoardUnit*>{b});
  EXPECT_EQ(notMergeable, (std::vector<BoardUnit*>{higher, otherCard, last1, last2})) << "never the unit itself";
  b->DestroyEntity();
  EXPECT_FALSE(merge.IsMergePossible(a, b)) << "a unit being destroyed never merges";
}

TEST(MergeService, TwoTierZeroUnitsBecomeOneTierOneUnitWithTheStandingUnitsProgressionOnItsCell) {
  UnitWorld world;
  MergeService merge;
  BoardUnit* moved = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* standing = world.Spawn("T01", Team::Player, {2, 1});
  BoardUnit* otherCard = world.Spawn("T02", Team::Player, {3, 0});
  // Taken before the merge because neither source unit outlives it. The two progressions must
  // differ, or the comparison at the end could not tell whose was kept.
  const auto standingProgression = standing->UnitCardProgression();
  ASSERT_NE(standingProgression, moved->UnitCardProgression());
  // A Ref turns false once its object is destroyed, so it can still be asked after the merge, when
  // the raw pointers can't be used.
  Engine::Ref<BoardUnit> movedRef(moved);
  Engine::Ref<BoardUnit> standingRef(standing);

  // No frame is stepped before the result is read, so a refusal has to complete within the call
  // itself.
  auto refused = merge.TryMergeUnits(moved, otherCard, *world.grid);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_EQ(refused.GetResult(), (std::pair<bool, BoardUnit*>{false, nullptr}));
  EXPECT_TRUE(movedRef) << "a refused merge touches neither unit";

  auto merging = merge.TryMergeUnits(moved, standing, *world.grid);
  world.Host().StepUntil([&] { return merging.IsCompleted(); }, 60);
  ASSERT_TRUE(merging.IsCompleted());
  const auto [merged, unit] = merging.GetResult();
  world.Host().StepFrame();
  ASSERT_TRUE(merged);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->Tier().ZeroBasedValue(), 1);
  EXPECT_EQ(unit->UnitCardConfig()->ID(), "T01");
  EXPECT_EQ(unit->UnitCardProgression(), standingProgression);
  // The standing unit's cell (2, 1) has its centre at (2.5, 1.5); the moved unit's cell (0, 0)
  // would have given (0.5, 0.5).
  EXPECT_FLOAT_EQ(unit->GetLogicPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(unit->GetLogicPosition().y, 1.5f);
  EXPECT_FALSE(movedRef);
  EXPECT_FALSE(standingRef);
}
