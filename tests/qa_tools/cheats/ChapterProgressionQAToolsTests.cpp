/*
 * Checks the cheat that simulates progress up to a chosen stage, written as chapter dash stage.
 * The fixture registers a logger, persistent data and a real chapter service, and the cheat is
 * called either through the registry or directly. Results are read back from the chapter service
 * as the list of completed stages, and bad input has to throw without completing any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/PersistentData.hpp"
#include "qa_tools/cheats/ChapterProgressionQATools.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "stages/progression/ChapterService.hpp"
#include "tests/stages/support/StagesTestBed.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace {

using ProgressionSystem::ProgressionState;
using QATools::ChapterProgressionQATools;
using ServiceLocator::GameServices;

// Over the shipped chapters: Chapter_01 Stage_01-03, Chapter_02 Stage_04-07, Chapter_03 Stage_08-10.
struct ChapterProgressionQAToolsTest : ::testing::Test {
  ChapterProgressionQAToolsTest() {
    GameServices::RegisterService<BrannicGames::ILogger>(logger);
    // The order matters: ChapterService::Create takes no arguments, so the logger and the data are
    // registered before it is called. Each creation is awaited before its result is registered.
    data = bed.Await(BrannicGames::PersistentData::Create(bed.Provider()));
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    chapters = bed.Await(Vantorel::ChapterService::Create());
    GameServices::RegisterService<Vantorel::IChapterService>(chapters);
    QATools::QAToolsRegistry::Clear();
    ChapterProgressionQATools::RegisterTesterActions();
  }
  ~ChapterProgressionQAToolsTest() override { QATools::QAToolsRegistry::Clear(); }

  std::vector<std::string> CompletedStages() {
    // Drains the test bed first, so that work still pending from the cheat is finished before the
    // states are read. Stages come back in chapter order, which the comparisons rely on.
    bed.Drain();
    std::vector<std::string> completed;
    for (const auto& chapter : chapters->GetAllChapterConfigs())
      for (const auto& stage : chapter->StageConfigs())
        if (chapters->GetStageState(chapter->Id(), stage.id) == ProgressionState::Complete) completed.push_back(stage.id);
    return completed;
  }

  Vantorel::Testing::Stages::StagesTestBed bed;
  // Created by its initializer, so it already exists when the constructor body registers it.
  std::shared_ptr<Vantorel::Testing::RecordingLogger> logger = std::make_shared<Vantorel::Testing::RecordingLogger>();
  std::shared_ptr<BrannicGames::PersistentData> data;
  std::shared_ptr<Vantorel::ChapterService> chapters;
};

}  // namespace

TEST_F(ChapterProgressionQAToolsTest, UnlockingToAStageCompletesEveryStageBeforeIt) {
  // Nothing comes before the very first stage, so this completes none.
  QATools::QAToolsRegistry::Call("ChapterProgressionQATools.SetProgressionSimulationEndPoint", {"1-1"});
  EXPECT_TRUE(CompletedStages().empty());
  // Chapter 2 starts at Stage_04, so its third stage is Stage_06. The five stages before it are
  // completed and the target itself stays open.
  QATools::QAToolsRegistry::Call("ChapterProgressionQATools.SetProgressionSimulationEndPoint", {"2-3"});
  EXPECT_EQ(CompletedStages(), (std::vector<std::string>{"Stage_01", "Stage_02", "Stage_03", "Stage_04", "Stage_05"}));
  // These two fields are static, so they keep their values after the test ends.
  EXPECT_EQ(ChapterProgressionQATools::idOfChapterToUnlock, "Chapter_02");
  EXPECT_EQ(ChapterProgressionQATools::idOfStageToUnlock, "Stage_06");
}

TEST_F(ChapterProgressionQAToolsTest, ATextThatIsNotChapterDashStageFailsWithTheInputError) {
  // One part, three parts and no text at all: each has the wrong shape and must give the same
  // message.
  for (const char* text : {"1", "1-2-3", ""}) {
    try {
      ChapterProgressionQATools::SetProgressionSimulationEndPoint(text);
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()),
                "Input error. Text should have format: x-y. (x = Chapter number and yy = Stage number");
    }
  }
  // The shape is right here but "a" is no number. In the next call both parts are numbers, but
  // chapter 1 has just three stages.
  EXPECT_THROW(ChapterProgressionQATools::SetProgressionSimulationEndPoint("a-1"), std::invalid_argument);
  EXPECT_THROW(ChapterProgressionQATools::SetProgressionSimulationEndPoint("1-9"), std::invalid_argument);
  EXPECT_TRUE(CompletedStages().empty());
}
