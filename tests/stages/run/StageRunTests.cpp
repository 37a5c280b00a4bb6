#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/units/BoardUnit.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "stages/progression/ChapterProgressionDao.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace StageRunTests {
namespace {

using Vantorel::GameStateNames;
using Team = StageRunWorld::Team;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The parameters of the analytics events of that name, as "key=value" texts, in order sent.
std::vector<std::string> EventsNamed(const StageRunWorld& world, const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& text : world.rewards.bed.analytics->EventTexts()) {
    if (text.rfind(name + "[", 0) == 0) texts.push_back(text);
  }
  return texts;
}

// Every registered player unit stands on a player cell of the current grid, and no two share one.
void ExpectPlayerUnitsOnPlayerCells(StageRunWorld& world) {
  Vantorel::IGridController* grid = world.Controller().Grid();
  ASSERT_NE(grid, nullptr);
  std::vector<std::pair<int, int>> cells;
  for (auto* unit : world.units->GetTeamUnits(Team::Player, nullptr, true)) {
    const Engine::Vector2 centre = unit->TileCenterPosition();
    const Engine::Vector2Int cell = grid->FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f});
    Vantorel::Core::Units::BoardUnit* standing = nullptr;
    EXPECT_TRUE(grid->TryToGetFromPosition(cell, standing) && standing == unit) << unit->gameObject().name();
    EXPECT_LT(cell.y, 0) << "player cells are the rows below the middle";
    cells.emplace_back(cell.x, cell.y);
  }
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "two units on one cell";
}

// The shipped Stage_01 (three rooms), with enemies weak enough for the summoned deck to win
// every room of the real battle.
std::shared_ptr<Vantorel::StageConfig> WinnableStage(StageRunWorld& world, int rooms = 3) {
  auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), rooms);
  for (auto& room : stage->rooms) room.roomCardPower = 0.3f;
  return stage;
}

TEST(StageRun, AThreeRoomStageRunsThroughItsStatesWithTheRealBattleToVictory) {
  StageRunWorld world;
  world.Select(WinnableStage(world));
  world.LoadGameplayScene();

  for (int room = 0; room < 3; ++room) {
    SCOPED_TRACE("room " + std::to_string(room + 1));
    ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
    EXPECT_EQ(world.stage->CurrentRoomIndex(), room);
    EXPECT_EQ(world.summons->RemainingSummonsCount(), 3);
    if (room > 0) ExpectPlayerUnitsOnPlayerCells(world);
    ASSERT_TRUE(world.SummonAll());
    ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation, 5));
    ExpectPlayerUnitsOnPlayerCells(world);
    EXPECT_FALSE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty());
    world.Fight();
    ASSERT_TRUE(world.Controller().IsRoomFinished) << "the battle decided the room";
    world.Host().StepFrames(3);
  }
  EXPECT_THAT(world.stateSequence, ElementsAre(50, 100, 200, 300, 400, 600, 100, 200, 300, 400, 600, 100, 200, 300,
                                               400, 800));
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0) << "the finished stage resets the states";
  EXPECT_THAT(world.screens->calls,
              ElementsAre("open SummonUnitPopup screen", "close SummonUnitPopup popup", "open SummonUnitPopup screen",
                          "close SummonUnitPopup popup", "open SummonUnitPopup screen", "close SummonUnitPopup popup",
                          "open StageVictoryPopup screen"));

  EXPECT_THAT(EventsNamed(world, "StageStarted"),
              ElementsAre("StageStarted[StageId=Stage_01,ChapterId=Chapter_01,PreviouslyCompleted=0]"));
  const auto finished = EventsNamed(world, "StageFinished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_THAT(finished[0], ::testing::StartsWith(
                               "StageFinished[Result=V,StageId=Stage_01,ChapterId=Chapter_01,Room=3,PreviouslyCompleted=0,"
                               "EquippedCard_NRL_1="));
  EXPECT_TRUE(world.stage->EndGameInfoText().VictoryEndGame);
  EXPECT_EQ(world.stage->EndGameInfoText().CurrentRoomNumber, 3);
  EXPECT_GT(world.stage->EndGameInfoText().DamageDealtPlayer, 0);
  EXPECT_EQ(world.stage->CurrentRoomIndex(), 0);
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player)) << "the finish deregistered every unit";
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies));

  world.rewards.bed.Drain();
  auto rows = world.rewards.bed.Await(
      world.rewards.bed.Provider().GetDatabase()->GetTable<Vantorel::ChapterProgressionDao>());
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Id == "Stage_01"; }))
      << "the win is stored as the stage's chapter progress";
  EXPECT_EQ(world.chapters->GetStageState("Chapter_01", "Stage_01"), ProgressionSystem::ProgressionState::Complete);

  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 0) << "kept until the hub is shown";
  world.stage->TryGivePreviousRunStageRewards();
  world.Host().StepFrames(30);
  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 5);
  EXPECT_EQ(world.rewards.Balance("SoftCurrency"), 10);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

}  // namespace
}  // namespace StageRunTests
