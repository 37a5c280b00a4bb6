/*
 * Runs whole stages in a loaded gameplay scene, from the first state to victory, defeat or
 * abandonment, with the real battle deciding the rooms. StageRunWorld supplies the services and
 * steps the frames; a test selects a stage, loads the scene, waits for a state and then acts as
 * the player by summoning and fighting. The outcome is read from the recorded state numbers,
 * screen calls, analytics events, balances and error lines. A stage has to be selected before the
 * scene is loaded, except in the first-time run.
 */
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
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using Vantorel::GameStateNames;
using Team = StageRunWorld::Team;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The parameters of the analytics events of that name, as "key=value" texts, in order sent.
std::vector<std::string> EventsNamed(const StageRunWorld& world, const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& text : world.rewards.bed.analytics->EventTexts()) {
    // A starts-with test: rfind with position 0 can match at the beginning and nowhere else. The
    // added bracket ends the name, so a longer event name with the same beginning is not taken
    // along.
    if (text.rfind(name + "[", 0) == 0) texts.push_back(text);
  }
  return texts;
}

// Every registered player unit stands on a player cell of the current grid, and no two share one.
void ExpectPlayerUnitsOnPlayerCells(StageRunWorld& world) {
  Vantorel::IGridController* grid = world.Controller().Grid();
  // A failure here leaves this helper, not the calling test.
  ASSERT_NE(grid, nullptr);
  std::vector<std::pair<int, int>> cells;
  for (auto* unit : world.units->GetTeamUnits(Team::Player, nullptr, true)) {
    const Engine::Vector2 centre = unit->TileCenterPosition();
    // The cell is derived from where the unit stands in the world and then looked up in the grid.
    // Both views have to name the same unit, which catches one that was moved without its cell, or
    // the other way round.
    const Engine::Vector2Int cell = grid->FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f});
    Vantorel::Core::Units::BoardUnit* standing = nullptr;
    EXPECT_TRUE(grid->TryToGetFromPosition(cell, standing) && standing == unit) << unit->gameObject().name();
    EXPECT_LT(cell.y, 0) << "player cells are the rows below the middle";
    cells.emplace_back(cell.x, cell.y);
  }
  // Sorting brings equal cells next to each other, which adjacent_find needs: (0, -2), (1, -2),
  // (0, -2) becomes (0, -2), (0, -2), (1, -2) and is reported.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "two units on one cell";
}

// The shipped Stage_01 (three rooms), with enemies weak enough for the summoned deck to win
// every room of the real battle.
std::shared_ptr<Vantorel::StageConfig> WinnableStage(StageRunWorld& world, int rooms = 3) {
  // The changes go to a copy made for the test, cut to the wanted number of rooms.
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
    // From the second room on, player units are already there before the summons, and they have to
    // stand properly on the new room's grid. In the first room there are none to check yet.
    if (room > 0) ExpectPlayerUnitsOnPlayerCells(world);
    ASSERT_TRUE(world.SummonAll());
    // The short limit shows that the last summon itself leads on to the grid preparation.
    ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation, 5));
    ExpectPlayerUnitsOnPlayerCells(world);
    EXPECT_FALSE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty());
    world.Fight();
    ASSERT_TRUE(world.Controller().IsRoomFinished) << "the battle decided the room";
    world.Host().StepFrames(3);
  }
  // One 50 at the start, then 100, 200, 300, 400 for each room. The first two rooms end with 600
  // and lead to the next 100; the last goes from 400 straight to 800 without a 600.
  EXPECT_THAT(world.stateSequence, ElementsAre(50, 100, 200, 300, 400, 600, 100, 200, 300, 400, 600, 100, 200, 300,
                                               400, 800));
  // The reset is not part of the recorded sequence, which still ends with 800 although the current
  // state is 0.
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0) << "the finished stage resets the states";
  EXPECT_THAT(world.screens->calls,
              ElementsAre("open SummonUnitPopup screen", "close SummonUnitPopup popup", "open SummonUnitPopup screen",
                          "close SummonUnitPopup popup", "open SummonUnitPopup screen", "close SummonUnitPopup popup",
                          "open StageVictoryPopup screen"));

  EXPECT_THAT(EventsNamed(world, "StageStarted"),
              ElementsAre("StageStarted[StageId=Stage_01,ChapterId=Chapter_01,PreviouslyCompleted=0]"));
  const auto finished = EventsNamed(world, "StageFinished");
  ASSERT_EQ(finished.size(), 1u);
  // The text of the equipped cards brings its own leading comma, so it is joined directly to the
  // fixed parameters.
  EXPECT_EQ(finished[0], "StageFinished[Result=V,StageId=Stage_01,ChapterId=Chapter_01,Room=3,PreviouslyCompleted=0" +
                             world.EquippedCardsText() + "]");
  EXPECT_THAT(world.EquippedCardsText(), ::testing::MatchesRegex(",EquippedCard_NRL_1=[A-Za-z ]+_1_001,.*"))
      << "a new card: rank 1, level 1";
  // The end-of-game information is a snapshot that outlives the reset: it still says room 3,
  // counted from one, while the zero-based room index is back at 0.
  EXPECT_TRUE(world.stage->EndGameInfoText().VictoryEndGame);
  EXPECT_EQ(world.stage->EndGameInfoText().CurrentRoomNumber, 3);
  EXPECT_GT(world.stage->EndGameInfoText().DamageDealtPlayer, 0);
  EXPECT_EQ(world.stage->CurrentRoomIndex(), 0);
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player)) << "the finish deregistered every unit";
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies));

  // The save has to be drained before the table is read, or the row of this win might not be
  // written yet.
  world.rewards.bed.Drain();
  auto rows = world.rewards.bed.Await(
      world.rewards.bed.Provider().GetDatabase()->GetTable<Vantorel::ChapterProgressionDao>());
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Id == "Stage_01"; }))
      << "the win is stored as the stage's chapter progress";
  EXPECT_EQ(world.chapters->GetStageState("Chapter_01", "Stage_01"), ProgressionSystem::ProgressionState::Complete);

  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 0) << "kept until the hub is shown";
  // The finished run's rewards are held back until this call, and the payment needs some frames to
  // go through. Three completed rooms pay the full 10 soft currency, where the lost run further
  // down gets 2 for one room.
  world.stage->TryGivePreviousRunStageRewards();
  world.Host().StepFrames(30);
  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 5);
  EXPECT_EQ(world.rewards.Balance("SoftCurrency"), 10);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

// A braced list cannot be handed to EXPECT_EQ itself: its commas would split the macro's arguments
// and its type could not be deduced.
std::vector<int> Sequence(std::initializer_list<int> states) { return std::vector<int>(states); }

TEST(StageRun, TheFirstTimeRunWaitsForTheSlideshowToOpenAndThenToBeOverBeforeTheSummons) {
  StageRunWorld world(false);
  // Held before the scene loads, because the slideshow is opened during the first state; without
  // the hold the opening would complete at once and the first wait could not be observed.
  world.screens->Hold("FTUESlideshowPopup");
  world.LoadGameplayScene();
  world.Host().StepFrames(30);
  EXPECT_EQ(world.stateSequence, Sequence({50}));
  EXPECT_THAT(world.screens->calls, ElementsAre("open FTUESlideshowPopup popup"));
  EXPECT_THAT(EventsNamed(world, "StageStarted"),
              ElementsAre("StageStarted[StageId=FTUEStage,ChapterId=null,PreviouslyCompleted=0]"));

  // Two separate waits follow each other. The completed opening lets the stage go from 50 to 100,
  // and the room then stays there, even over 30 frames, until the slideshow is marked as over.
  world.screens->Release("FTUESlideshowPopup");
  world.Host().StepFrames(30);
  EXPECT_EQ(world.stateSequence, Sequence({50, 100})) << "the room waits until the slideshow is over";
  Vantorel::FTUEHelper::SetFTUESlideshowOver();
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation, 5));
  EXPECT_EQ(world.summons->RemainingSummonsCount(), 2) << "the first-time encounter's summons";
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

TEST(StageRun, LosingTheSecondRoomEndsInRoomDefeatWithItsPopupAnalyticsAndScaledReward) {
  StageRunWorld world;
  auto stage = WinnableStage(world);
  // The second room alone is made far too strong, at 40 against 0.3, so the first is still won and
  // the defeat falls in room 2.
  stage->rooms[1].roomCardPower = 40.0f;
  world.Select(stage);
  world.LoadGameplayScene();
  for (int room = 0; room < 2; ++room) {
    ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
    ASSERT_TRUE(world.SummonAll());
    world.Fight();
    world.Host().StepFrames(3);
  }
  // The second round ends with 500 in place of 600, and no further 100 follows: the third room is
  // not set up.
  EXPECT_EQ(world.stateSequence, Sequence({50, 100, 200, 300, 400, 600, 100, 200, 300, 400, 500}));
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0);
  EXPECT_EQ(world.screens->calls.back(), "open StageDefeatPopup screen");
  const auto finished = EventsNamed(world, "StageFinished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_THAT(finished[0], ::testing::StartsWith("StageFinished[Result=D,StageId=Stage_01,ChapterId=Chapter_01,Room=2,"));
  EXPECT_FALSE(world.stage->EndGameInfoText().VictoryEndGame);
  EXPECT_EQ(world.stage->EndGameInfoText().CurrentRoomNumber, 2);
  EXPECT_NE(world.chapters->GetStageState("Chapter_01", "Stage_01"), ProgressionSystem::ProgressionState::Complete);
  world.stage->TryGivePreviousRunStageRewards();
  world.Host().StepFrames(30);
  // One completed room gives 10 x 0.2 = 2.
  EXPECT_EQ(world.rewards.Balance("SoftCurrency"), 2) << "the first room completed: factor 0.2";
  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 0) << "no chest for a lost stage";
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

TEST(StageRun, AbandoningDuringCombatReportsItAndResetsWithoutLeavingCombat) {
  StageRunWorld world;
  world.Select(WinnableStage(world));
  world.LoadGameplayScene();
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  ASSERT_TRUE(world.SummonAll());
  // The fight is started without playing it to its end, so that the stage can be abandoned in the
  // middle of it.
  world.stage->StartEncounter();
  world.Host().StepFrames(10);
  ASSERT_EQ(world.states->CurrentState(), GameStateNames::Combat);
  // Lines from before the abandonment are dropped, so the search for an exit of the combat state
  // below covers what happens from here on.
  world.rewards.logger->Clear();
  world.stage->AbandonStage();

  // Checked without stepping a frame: the reset, the finish and its event happen within
  // AbandonStage() itself.
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0);
  EXPECT_EQ(world.stagesFinished, 1);
  const auto finished = EventsNamed(world, "StageFinished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_THAT(finished[0], ::testing::StartsWith("StageFinished[Result=A,StageId=Stage_01,ChapterId=Chapter_01,Room=1,"));
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
  // Enough frames for a fight or a room change still under way to show itself; the sequence has to
  // stay at 400.
  world.Host().StepFrames(300);
  EXPECT_EQ(world.stateSequence, Sequence({50, 100, 200, 300, 400})) << "nothing runs on after the abandon";
  for (const auto& entry : world.rewards.logger->entries) {
    EXPECT_EQ(entry.line.find("CombatGameState's OnExit"), std::string::npos) << entry.line;
  }
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

TEST(StageRun, AnEncounterWithDebugAutoPlayFightsByItselfAndOneWithoutWaitsForTheButton) {
  StageRunWorld world;
  auto stage = WinnableStage(world, 2);
  // Set on the first room alone, so the same run shows both behaviours.
  stage->rooms[0].encounter->debugAutoPlay = true;
  world.Select(stage);
  world.LoadGameplayScene();
  // The second room has no autoplay: it waits for the start-fight button.
  EXPECT_FALSE(world.AutoPlayUntilFinished(20000));
  EXPECT_EQ(world.states->CurrentState(), GameStateNames::PlayerGridPreparation);
  EXPECT_EQ(world.stage->CurrentRoomIndex(), 1);
  EXPECT_FALSE(world.stage->DebugAutoPlay());
  EXPECT_EQ(world.stateSequence, Sequence({50, 100, 200, 300, 400, 600, 100, 200, 300}));
  // Switching autoplay on while the stage is already waiting has to be enough to get it going
  // again, without the button.
  world.stage->SetDebugAutoPlay(true);
  EXPECT_TRUE(world.AutoPlayUntilFinished());
  EXPECT_EQ(world.stateSequence.back(), 800);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

TEST(StageRun, MockPlacementsPutTheEncounterUnitsOnTheirCellsAndMoveASecondUnitOffATakenCell) {
  StageRunWorld world;
  auto stage = WinnableStage(world, 1);
  auto& encounter = *stage->rooms[0].encounter;
  const auto deck = world.cards->GetCurrentDeck().Cards();
  encounter.baseMaxSummonCount = 0;
  encounter.useMockPlayerUnits = true;
  for (int unit = 0; unit < 2; ++unit) {
    Vantorel::MockPlayerBoardUnitConfig mock;
    mock.unitConfig = deck.at(static_cast<size_t>(unit))->CardConfig();
    // Both units ask for the same cell on purpose, to force the conflict.
    mock.forceSpawnGridIndex = {0, -2};
    encounter.mockPlayerUnitsConfigs.push_back(mock);
  }
  encounter.useMockEnemyUnits = true;
  Vantorel::MockEnemyBoardUnitConfig enemy;
  enemy.unitConfig = stage->EnemyCardDeckConfig()->CardConfigs().front();
  // A positive row: the enemy stands on the far side of the middle from the player's rows.
  enemy.forceSpawnGridIndex = {1, 3};
  encounter.mockEnemyUnitsConfigs.push_back(enemy);
  world.Select(stage);
  world.LoadGameplayScene();

  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation, 120)) << "no summons: straight on";
  EXPECT_EQ(world.stateSequence, Sequence({50, 100, 200, 300}));
  auto* grid = world.Controller().Grid();
  const auto players = world.units->GetTeamUnits(Team::Player, nullptr, true);
  ASSERT_EQ(players.size(), 2u);
  Vantorel::Core::Units::BoardUnit* standing = nullptr;
  EXPECT_TRUE(grid->TryToGetFromPosition({0, -2}, standing));
  // The first unit holds (0, -2). The check of all player cells that follows proves that the
  // second was moved to a free player cell and not stacked or lost.
  EXPECT_EQ(standing, players[0]) << "the first to finish its spawn keeps the cell";
  ExpectPlayerUnitsOnPlayerCells(world);
  const auto enemies = world.units->GetTeamUnits(Team::Enemies, nullptr, true);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_TRUE(grid->TryToGetFromPosition({1, 3}, standing));
  EXPECT_EQ(standing, enemies[0]);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

TEST(StageRun, AOneRoomStageIsFinishedOnceWithItsDamageInTheSnapshot) {
  StageRunWorld world;
  world.Select(WinnableStage(world, 1));
  world.LoadGameplayScene();
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  ASSERT_TRUE(world.SummonAll());
  world.Fight();
  // The victory is followed by many more frames, so that a second start, a second finish or
  // another room would have time to appear. The sequence, the event counts and the empty teams
  // below rule these out.
  world.Host().StepFrames(300);
  EXPECT_EQ(world.stateSequence, Sequence({50, 100, 200, 300, 400, 800}));
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0);
  EXPECT_EQ(world.stagesFinished, 1);
  EXPECT_EQ(EventsNamed(world, "StageStarted").size(), 1u);
  EXPECT_EQ(EventsNamed(world, "StageFinished").size(), 1u);
  EXPECT_GT(world.stage->EndGameInfoText().DamageDealtPlayer, 0) << "the counters were not reset by a second start";
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies)) << "no room set up behind the victory";
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
