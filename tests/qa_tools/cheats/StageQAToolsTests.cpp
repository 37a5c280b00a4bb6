/*
 * Plays shortened stages and checks the cheats that win or lose a room or win the whole stage.
 * PlayStage brings a fresh world to the first summon preparation, a test may then summon units or
 * force a state, and Press triggers the cheat by its label. Outcomes are read from the recorded
 * sequence of game states, the units left on the board and the stage's own counters. The buttons
 * live in a static registry, which the fixture fills before each test and clears after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "battle/units/BoardUnit.hpp"
#include "qa_tools/cheats/StageQATools.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "stages/run/StageConfig.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace {

using Vantorel::Testing::Stages::Run::StageRunWorld;
using Vantorel::GameStateNames;
using Team = StageRunWorld::Team;
using ::testing::ElementsAre;

// Stage_01 cut to `rooms` rooms: the cheats decide the rooms, not the fight.
void PlayStage(StageRunWorld& world, int rooms) {
  world.Select(world.CopyStage(*world.LoadStage("stages/Stage_01"), rooms));
  world.LoadGameplayScene();
  // A failed ASSERT returns from this helper only, and the test that called it goes on running.
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
}

// The stage cheats are pressed through the panel's registry, as a tester would.
class StageQAToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QATools::QAToolsRegistry::Clear();
    QATools::StageQATools::RegisterTesterActions();
  }
  void TearDown() override { QATools::QAToolsRegistry::Clear(); }
  static void Press(const char* label) { ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Stage", label)) << label; }
};

TEST_F(StageQAToolsTest, RoomWinInSummonPreparationStartsTheFightAndRemovesEveryEnemy) {
  StageRunWorld world;
  PlayStage(world, 2);
  ASSERT_EQ(world.states->CurrentState(), GameStateNames::PlayerSummonPreparation);
  ASSERT_FALSE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty());

  Press("Room - Win");
  // Checked before any frame is stepped, so the enemies have to be gone by the time the press
  // returns.
  EXPECT_TRUE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty()) << "every enemy falls at once";
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  // The first 200 is the preparation where the button was pressed, 400 and 600 follow from the
  // cheat, and the closing 100 and 200 lead into the next room's preparation. There is no 300, the
  // grid preparation that a normal run passes through.
  EXPECT_THAT(world.stateSequence, ElementsAre(50, 100, 200, 400, 600, 100, 200)) << "straight into the fight, won";
  // The index counts from zero, so 1 is the second room.
  EXPECT_EQ(world.stage->CurrentRoomIndex(), 1) << "the room was won";
}

TEST_F(StageQAToolsTest, RoomWinOutsidePreparationAndCombatDoesNothing) {
  StageRunWorld world;
  PlayStage(world, 2);
  ASSERT_TRUE(world.SummonAll());
  world.states->SetState(GameStateNames::RoomSetup);
  // Copied after the forced state change, so that change is already part of the sequence compared
  // below.
  const auto before = world.stateSequence;

  Press("Room - Win");
  // The frames give a delayed reaction time to show itself; a check right after the press could
  // miss it.
  world.Host().StepFrames(30);
  EXPECT_EQ(world.stateSequence, before);
  EXPECT_FALSE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty()) << "the enemies are untouched";
}

TEST_F(StageQAToolsTest, RoomDefeatRemovesThePlayersUnitsAndLosesTheRoom) {
  StageRunWorld world;
  PlayStage(world, 2);
  // Puts player units on the board, so the cheat has something to remove and does not need to
  // summon a unit of its own.
  ASSERT_TRUE(world.SummonAll());
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation, 5));

  Press("Room - Defeat");
  world.Host().StepFrames(120);
  EXPECT_THAT(world.stateSequence, ElementsAre(50, 100, 200, 300, 400, 500)) << "the fight starts and is lost";
}

TEST_F(StageQAToolsTest, RoomDefeatWithoutAPlayerUnitSummonsTheTestCardFirst) {
  StageRunWorld world;
  world.cards->AddNewCard("001");  // the test card, which the summon service gives only to its owner
  PlayStage(world, 2);
  // Makes sure the board holds no player unit, which is the case this test is about.
  ASSERT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
  const int summonsBefore = world.summons->RemainingSummonsCount();

  Press("Room - Defeat");
  world.Host().StepFrames(120);
  EXPECT_EQ(world.summons->RemainingSummonsCount(), summonsBefore - 1) << "one unit of the test card was summoned";
  // Compared with the test above, 300 is absent: the press comes during summon preparation and
  // leads directly to the fight.
  EXPECT_THAT(world.stateSequence, ElementsAre(50, 100, 200, 400, 500)) << "then lost at once";
}

TEST_F(StageQAToolsTest, StageWinWinsEveryRoomInTurnUpToTheStageVictory) {
  StageRunWorld world;
  PlayStage(world, 3);
  ASSERT_TRUE(world.SummonAll());
  world.states->SetState(GameStateNames::PlayerSummonPreparation);
  std::vector<int> roomsWon;
  // The handler holds a reference to the local vector. The world is declared earlier and outlives
  // that vector, so the handler is removed as soon as the loop ends.
  auto watch = world.stage->OnRoomFinished().Add([&](bool won) { roomsWon.push_back(won ? 1 : 0); });

  Press("Win STAGE");
  // Stops at the first finished stage. The limit of 2000 frames keeps a stuck stage from looping
  // forever, and the next count check then fails.
  for (int frame = 0; frame < 2000 && world.stagesFinished == 0; ++frame) world.Host().StepFrames(1);
  world.stage->OnRoomFinished().Remove(watch);
  EXPECT_EQ(world.stagesFinished, 1);
  EXPECT_THAT(roomsWon, ElementsAre(1, 1, 1)) << "each room once, in turn";
  EXPECT_TRUE(world.stage->EndGameInfoText().VictoryEndGame);
  // This number counts from one, unlike CurrentRoomIndex: the last of three rooms is 3.
  EXPECT_EQ(world.stage->EndGameInfoText().CurrentRoomNumber, 3);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

}  // namespace
