/*
 * Checks the stage service and the chapter's stage references through a freshly built
 * StageRunWorld in nearly every test, so no state carries over. Most tests call the service
 * directly without loading a scene; the failed-save test plays a real one-room fight. Results are
 * read from the recorded analytics, the collected error lines, the finish counter and the currency
 * balance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "stages/progression/IProgressionPersistenceService.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using ServiceLocator::GameServices;
using Vantorel::GameStateNames;
using Vantorel::StageService;
using Team = StageRunWorld::Team;
using ::testing::ElementsAre;

std::vector<std::string> EventTexts(const StageRunWorld& world) { return world.rewards.bed.analytics->EventTexts(); }

TEST(StageService, WithoutAChosenChapterTheStatusHasNoChapterAndNothingCompletedInsteadOfFailing) {
  StageRunWorld world;
  world.Select(world.LoadStage("stages/Stage_01"));
  // Must follow Select, which sets the chapter as well as the stage.
  world.chapters->SetLastSelectedChapterConfig(nullptr);
  world.stage->StartStage();
  world.stage->AbandonStage();
  // The missing chapter is written as null and the first room as 1. The result letter A is the
  // text for an abandoned stage.
  EXPECT_THAT(EventTexts(world),
              ElementsAre("StageStarted[StageId=Stage_01,ChapterId=null,PreviouslyCompleted=0]",
                          "StageFinished[Result=A,StageId=Stage_01,ChapterId=null,Room=1,PreviouslyCompleted=0" +
                              world.EquippedCardsText() + "]"));
  EXPECT_EQ(world.stagesFinished, 1);
  EXPECT_THAT(world.ErrorLines(), ElementsAre());
}

// Wins a one-room stage after removing the service that stores progress, then checks that one
// error is logged and that the stage still finishes, clears the player's units and keeps its
// rewards.
TEST(StageService, AFailedSaveOfTheWinIsLoggedAndTheStageStillFinishes) {
  StageRunWorld world;
  auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 1);
  // Changed on the copy, so the loaded Stage_01 keeps its first room's power of 1.0 for other
  // tests.
  stage->rooms[0].roomCardPower = 0.3f;
  world.Select(stage);
  world.LoadGameplayScene();
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  ASSERT_TRUE(world.SummonAll());
  // The chapter progress cannot be stored any more.
  GameServices::DeregisterService<ProgressionSystem::IProgressionPersistenceService>();
  world.Fight();
  // Fight returns as soon as the controller reports the room finished; the extra frames let the
  // finishing run, including the save that fails.
  world.Host().StepFrames(10);

  const auto errors = world.ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::StartsWith("[Stage]Finishing the room: SetLastSelectedStageCompletion failed: "));
  EXPECT_EQ(world.stagesFinished, 1) << "the finishing ran";
  EXPECT_EQ(static_cast<int>(world.states->CurrentState()), 0);
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
  EXPECT_TRUE(world.stage->EndGameInfoText().VictoryEndGame);
  world.stage->TryGivePreviousRunStageRewards();
  world.Host().StepFrames(30);
  // The 5 is Stage_01's chest from the world's reward config, paid although the completion could
  // not be stored.
  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 5) << "the rewards were kept";
}

// Enemy damage adds up, 2.0 + 1.0 = 3.0, while the player's stays at 3.5. The 50.0 for the neutral
// team would show up at once if it were added to either sum.
TEST(StageService, CountsDamageOfThePlayerAndTheEnemiesOnlyAndZeroesItAtTheStart) {
  StageRunWorld world;
  world.Select(world.LoadStage("stages/Stage_01"));
  auto& stage = *world.stage;
  stage.IncrementCumulativeDamageReceived(Team::Player, 3.5f);
  stage.IncrementCumulativeDamageReceived(Team::Enemies, 2.0f);
  stage.IncrementCumulativeDamageReceived(Team::Enemies, 1.0f);
  stage.IncrementCumulativeDamageReceived(Team::Neutral, 50.0f);
  EXPECT_FLOAT_EQ(stage.CumulativePlayerDamageReceived(), 3.5f);
  EXPECT_FLOAT_EQ(stage.CumulativeEnemyDamageReceived(), 3.0f);
  stage.StartStage();
  EXPECT_FLOAT_EQ(stage.CumulativePlayerDamageReceived(), 0.0f);
  EXPECT_FLOAT_EQ(stage.CumulativeEnemyDamageReceived(), 0.0f);
}

TEST(StageService, AnswersItsStagesRoomsAndRewardPacks) {
  StageRunWorld world;
  auto& stage = *world.stage;
  std::vector<std::string> names;
  for (const auto& config : stage.GetCompleteStageList()) names.push_back(config->name());
  // The complete list covers ten stages, more than the three that Chapter_01 refers to.
  EXPECT_THAT(names, ElementsAre("Stage_01", "Stage_02", "Stage_03", "Stage_04", "Stage_05", "Stage_06", "Stage_07",
                                 "Stage_08", "Stage_09", "Stage_10"));
  EXPECT_EQ(stage.GetStageConfig("Stage_04")->Id(), "Stage_04");
  EXPECT_THROW(stage.GetStageConfig("Stage_99"), std::out_of_range);

  EXPECT_EQ(stage.CurrentStageConfig()->Id(), "Stage_01") << "the chapter's loaded stage";
  EXPECT_TRUE(stage.IsOnFirstRoom());
  EXPECT_FALSE(stage.IsOnLastRoom());
  // The index counts from zero, so 2 means three rooms.
  EXPECT_EQ(stage.LastRoomIndex(), 2);
  EXPECT_EQ(stage.CurrentRoom().RoomCardPower(), 1.0f);
  // The service follows the selection without a new StartStage: after this call the last index is
  // 0, and the first room is also the last.
  world.Select(world.CopyStage(*stage.CurrentStageConfig(), 1));
  EXPECT_TRUE(stage.IsOnFirstRoom());
  EXPECT_TRUE(stage.IsOnLastRoom()) << "one room is both";

  Vantorel::StageRewardsRemoteConfig pack;
  EXPECT_TRUE(stage.TryGetStageRewardsConfig("Stage_01", pack));
  ASSERT_TRUE(pack.StageChestReward);
  EXPECT_EQ(world.chapters->GetChapterStageRewardConfigs("Chapter_01").size(), 1u) << "only Stage_01 has a pack";

  // With no stage selected, asking for the config gives null, but asking for the room throws.
  world.chapters->SetLastSelectedStageConfig(nullptr);
  EXPECT_EQ(stage.CurrentStageConfig(), nullptr);
  EXPECT_THROW(stage.CurrentRoom(), std::runtime_error);
}

TEST(StageService, NamesEachWayAStageEnds) {
  struct Case {
    StageService::StageFinishedState state;
    const char* text;
  };
  for (const Case& c : {Case{StageService::StageFinishedState::Abandon, "A"},
                        Case{StageService::StageFinishedState::Defeat, "D"},
                        Case{StageService::StageFinishedState::Victory, "V"},
                        Case{static_cast<StageService::StageFinishedState>(7), "ERROR"}}) {
    EXPECT_EQ(StageService::StageFinishedStateText(c.state), c.text);
  }
}

// Loading fills the config in each reference and releasing empties it again, while the reference
// itself remains in the chapter.
TEST(ChapterStages, EachChapterLoadsItsStagesIntoItsReferencesAndCanReleaseThem) {
  StageRunWorld world;
  auto chapter = world.chapters->GetChapterConfig("Chapter_01");
  const auto references = chapter->StageConfigs();
  ASSERT_EQ(references.size(), 3u);
  for (const auto& reference : references) {
    ASSERT_TRUE(reference.config) << reference.id;
    EXPECT_EQ(reference.config->Id(), reference.id);
  }
  EXPECT_EQ(chapter->LoadedStageConfigs().size(), 3u);
  chapter->ReleaseStageConfigs();
  EXPECT_TRUE(chapter->LoadedStageConfigs().empty());
  // Asks the chapter again because references is a copy taken before the release.
  EXPECT_FALSE(chapter->StageConfigs().front().config);
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
