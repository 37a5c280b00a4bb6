/*
 * Plays unit drags on the real grid of a loaded stage and checks where the units end up. The
 * fixture prepares a stage that reaches the grid preparation without summons and with three units
 * on known cells. Release() then imitates a drag through the grid's own event, and At() reads a
 * cell back. The grid belongs to the loaded scene, so it is fetched after that state is reached.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/units/BoardUnit.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using Vantorel::GameStateNames;
using BoardUnit = Vantorel::Core::Units::BoardUnit;
using Team = StageRunWorld::Team;

// A one-room stage without summons whose test placements put the deck's first card on (0, -2)
// and (2, -2) and its second card on (1, -2), in the grid preparation.
struct MovesTest : ::testing::Test {
  MovesTest() {
    auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 1);
    auto& encounter = *stage->rooms[0].encounter;
    // With no summons to make, the stage gets to the grid preparation without any input from the
    // test.
    encounter.baseMaxSummonCount = 0;
    encounter.useMockPlayerUnits = true;
    const auto deck = world.cards->GetCurrentDeck().Cards();
    // Pairs of deck slot and column: slot 0 stands in columns 0 and 2, slot 1 between them. The
    // repeated slot is what makes a merge possible.
    for (auto [slot, x] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 2}}) {
      Vantorel::MockPlayerBoardUnitConfig mock;
      mock.unitConfig = deck.at(static_cast<size_t>(slot))->CardConfig();
      mock.forceSpawnGridIndex = {x, -2};
      encounter.mockPlayerUnitsConfigs.push_back(mock);
    }
    world.Select(stage);
    world.LoadGameplayScene();
    // EXPECT, since gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation, 120));
    grid = world.Controller().Grid();
  }
  // Null means that the grid has no unit on the cell.
  BoardUnit* At(Engine::Vector2Int cell) const {
    BoardUnit* unit = nullptr;
    grid->TryToGetFromPosition(cell, unit);
    return unit;
  }
  // What a drag does: the grid takes the unit off its cell when it is picked up and reports the
  // release over a player cell.
  void Release(BoardUnit* unit, Engine::Vector2Int cell) {
    // The cell to clear is worked out from the unit's own centre, so it has to be read before the
    // unit is taken off the grid.
    const Engine::Vector2 centre = unit->TileCenterPosition();
    BoardUnit* picked = nullptr;
    grid->TryToPopFromPosition(grid->FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f}), picked);
    grid->UnitMovedEvent().Invoke(unit, cell);
    world.Host().StepFrames(5);
  }

  StageRunWorld world;
  Vantorel::IGridController* grid = nullptr;
};

TEST_F(MovesTest, AReleaseMovesToAFreeCellSwapsWithAnotherCardAndMergesWithTheSameCard) {
  BoardUnit* first = At({0, -2});
  BoardUnit* second = At({1, -2});
  BoardUnit* third = At({2, -2});
  ASSERT_TRUE(first && second && third);

  Release(first, {-2, -1});
  EXPECT_EQ(At({-2, -1}), first) << "moved to the free cell";
  EXPECT_EQ(At({0, -2}), nullptr);

  // The second unit leaves (1, -2) for the cell the first one now holds, so the first goes to (1,
  // -2). Its centre is the cell plus a half on both axes: (1.5, -1.5).
  Release(second, {-2, -1});
  EXPECT_EQ(At({-2, -1}), second) << "the moved unit takes the cell";
  EXPECT_EQ(At({1, -2}), first) << "the standing one goes to the moved one's former cell";
  EXPECT_EQ(first->TileCenterPosition(), (Engine::Vector2{1.5f, -1.5f}));

  // The third unit is the same card as the first, which now stands on (1, -2). Instead of
  // swapping, the two are replaced by a new unit one tier higher, which takes three player units
  // down to two.
  Release(third, {1, -2});
  BoardUnit* merged = At({1, -2});
  ASSERT_NE(merged, nullptr);
  EXPECT_NE(merged, first);
  EXPECT_EQ(merged->Tier().ZeroBasedValue(), 1) << "one tier up";
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, true).size(), 2u);
  EXPECT_EQ(At({2, -2}), nullptr);
  EXPECT_TRUE(world.ErrorLines().empty());
}

TEST_F(MovesTest, ReleasesAreIgnoredOnceTheFightHasStarted) {
  BoardUnit* first = At({0, -2});
  world.stage->StartEncounter();
  ASSERT_EQ(world.states->CurrentState(), GameStateNames::Combat);
  // Invoked directly and not through Release(), which would first take the unit off its cell.
  grid->UnitMovedEvent().Invoke(first, {-2, -1});
  world.Host().StepFrames(2);
  EXPECT_EQ(At({-2, -1}), nullptr);
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
