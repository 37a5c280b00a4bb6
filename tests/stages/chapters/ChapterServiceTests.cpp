/*
 * Drives the chapter service over a save file and checks how completed stages turn into chapter
 * states, which chapter and stage count as current, and what a restart reads back. The fixture
 * opens persistent data, registers it with the service locator and only then creates the service;
 * a restart repeats that order over the same bed. Tests change progress through awaited setters
 * and then read states, table rows or the completion watch. The last test looks up a reward pack
 * for the first-time stage and for the stages that the service lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/PersistentData.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "stages/progression/ChapterCompletionWatch.hpp"
#include "stages/progression/ChapterProgressionDao.hpp"
#include "stages/progression/ChapterService.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/StageRewardsController.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"
#include "tests/stages/support/StagesTestBed.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace {

using ProgressionSystem::ProgressionState;
using Vantorel::ChapterService;
using ServiceLocator::GameServices;

// The chapter service made as start-up makes it, over the shipped chapter order (Chapter_01:
// Stage_01-03, Chapter_02: Stage_04-07, Chapter_03: Stage_08-10) and a save file that Restart()
// reads back.
struct ChapterServiceTest : ::testing::Test {
  // The logger is registered before Start(), so it is already in place while the data and the
  // service are being created.
  ChapterServiceTest() {
    GameServices::RegisterService<BrannicGames::ILogger>(logger);
    Start();
  }
  // ChapterService::Create() receives no arguments, so the persistent data is registered in the
  // locator before it runs.
  void Start() {
    data = bed.Await(BrannicGames::PersistentData::Create(bed.Provider()));
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    chapters = bed.Await(ChapterService::Create());
  }
  // Start() replaces both data and chapters, so anything to be checked after a restart has to be
  // fetched again through these members.
  void Restart() {
    bed.Restart();
    Start();
  }
  // Completes the stages one at a time in configured order and awaits each save before the next,
  // so Chapter_01 takes three saves.
  void CompleteChapter(const std::string& chapterId) {
    for (const auto& stage : chapters->GetChapterStageConfigs(chapterId))
      bed.Await(chapters->SetStageCompletion(chapterId, stage.id, true));
  }
  // Gives one state per chapter in listing order, so the expected lists compare by position:
  // {Complete, Unlocked, Locked} means Chapter_01 is done, Chapter_02 is open and Chapter_03 is
  // still closed.
  std::vector<ProgressionState> ChapterStates() const {
    std::vector<ProgressionState> states;
    for (const auto& chapter : chapters->GetAllChapterConfigs()) states.push_back(chapters->GetChapterState(chapter->Id()));
    return states;
  }
  // Drains the bed before reading, so the table is compared only after outstanding work has
  // settled.
  std::vector<Vantorel::ChapterProgressionDao> Rows() {
    bed.Drain();
    return bed.Await(bed.Provider().GetDatabase()->GetTable<Vantorel::ChapterProgressionDao>());
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Vantorel::Testing::Stages::StagesTestBed bed;
  std::shared_ptr<Vantorel::Testing::RecordingLogger> logger = std::make_shared<Vantorel::Testing::RecordingLogger>();
  std::shared_ptr<BrannicGames::PersistentData> data;
  std::shared_ptr<ChapterService> chapters;
};

constexpr auto Locked = ProgressionState::Locked;
constexpr auto Unlocked = ProgressionState::Unlocked;
constexpr auto Complete = ProgressionState::Complete;

TEST_F(ChapterServiceTest, ANewPlayerStartsAtTheFirstChapterWithTheFirstTimeStageSelected) {
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Unlocked, Locked, Locked}));
  EXPECT_EQ(chapters->GetCurrentChapterConfig()->Id(), "Chapter_01");
  EXPECT_EQ(chapters->GetCurrentChapterNextStageId(), "Stage_01");
  EXPECT_EQ(chapters->GetStageState("Chapter_03", "Stage_08"), Unlocked) << "a first stage reads Unlocked in a locked chapter";
  EXPECT_EQ(chapters->GetStageState("Chapter_01", "Stage_02"), Locked);

  // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(chapters->GetLastSelectedStageConfig(), nullptr);
  EXPECT_EQ(chapters->GetLastSelectedStageConfig()->id, "FTUEStage");
  EXPECT_EQ(chapters->GetLastSelectedChapterConfig(), nullptr) << "the first-time battle belongs to no chapter";
  // The selected stage belongs to no chapter, so completing it must leave the chapter table
  // without a row.
  bed.Await(chapters->SetLastSelectedStageCompletion(true));
  EXPECT_TRUE(Rows().empty());

  // The finished flow is stored before the restart, so the newly created service starts with it
  // already in the save.
  Vantorel::FTUEHelper::SetFTUECompleted();
  Restart();
  EXPECT_EQ(chapters->GetLastSelectedStageConfig(), nullptr) << "after the first-time flow nothing is preselected";
}

TEST_F(ChapterServiceTest, CompletingAChapterUnlocksTheNextAndItsRowsSurviveARestart) {
  CompleteChapter("Chapter_01");
  bed.Await(chapters->SetStageCompletion("Chapter_02", "Stage_04", true));
  // Chapter_02 has one of its four stages done, which leaves it Unlocked rather than Complete and
  // makes Stage_05 the next stage.
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Complete, Unlocked, Locked}));
  EXPECT_EQ(chapters->GetCurrentChapterConfig()->Id(), "Chapter_02");
  EXPECT_EQ(chapters->GetCurrentChapterNextStageId(), "Stage_05");
  // Rows are kept per completed stage: three from Chapter_01 plus Stage_04 make four. Stages that
  // are merely unlocked, such as Stage_05, add none.
  EXPECT_EQ(Rows().size(), 4u);

  // The service is rebuilt here, so the same answers as before must come from those four rows
  // alone.
  Restart();
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Complete, Unlocked, Locked}));
  EXPECT_EQ(chapters->GetCurrentChapterNextStageId(), "Stage_05");
  EXPECT_EQ(chapters->GetStageState("Chapter_02", "Stage_05"), Unlocked);
}

TEST_F(ChapterServiceTest, WithEveryChapterCompleteTheLastIsCurrentAndAResetForgetsEverything) {
  for (const char* chapter : {"Chapter_01", "Chapter_02", "Chapter_03"}) CompleteChapter(chapter);
  // No chapter is left to play, so the current position stays on the last chapter and its last
  // stage instead of becoming empty.
  EXPECT_EQ(chapters->GetCurrentChapterConfig()->Id(), "Chapter_03");
  EXPECT_EQ(chapters->GetCurrentChapterNextStageId(), "Stage_10");

  // The reset is checked twice: at once for the state held in memory, and after a restart to show
  // that the stored rows are gone too.
  bed.Await(chapters->ResetProgression());
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Unlocked, Locked, Locked}));
  Restart();
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Unlocked, Locked, Locked}));
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ChapterServiceTest, LookupsByPositionAndByStage) {
  std::shared_ptr<Vantorel::ChapterConfig> chapter;
  // Positions count from zero, so the three chapters answer to 0, 1 and 2, and 3 is the first
  // position out of range.
  ASSERT_TRUE(chapters->TryGetChapterConfig(0, chapter));
  EXPECT_EQ(chapter->Id(), "Chapter_01");
  EXPECT_FALSE(chapters->TryGetChapterConfig(3, chapter));
  // The variable still held Chapter_01 from the lookup above, so this shows that a failed lookup
  // clears the output instead of leaving the old chapter in it.
  EXPECT_EQ(chapter, nullptr);
  EXPECT_EQ(logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error),
            std::vector<std::string>{"[SagaMap]Couldn't find ChapterConfig [3] in all SLOT configs. Possible index "
                                     "'out of bounds' in available ChapterConfig"});

  // Stage lookups stay inside the named chapter: Stage_04 exists, but in Chapter_02, so asking
  // Chapter_01 for it gives null. An unknown chapter id throws instead.
  EXPECT_EQ(chapters->GetStageProgressionFromChapter("Chapter_01", "Stage_04"), nullptr);
  EXPECT_EQ(chapters->GetStageConfigFromChapter("Chapter_01", "Stage_04"), nullptr);
  EXPECT_EQ(chapters->GetStageConfigFromChapter("Chapter_02", "Stage_04")->address, "stages/Stage_04");
  EXPECT_THROW(chapters->GetChapterState("Chapter_09"), std::out_of_range);
}

TEST_F(ChapterServiceTest, ASlotThatIsNoChapterIsListedButKeepsTheChainBetweenChapters) {
  auto slots = chapters->GetAllSagaMapSlotConfigs();
  // Places a plain slot between Chapter_01 and Chapter_02, giving four slots but still three
  // chapters. Completing Chapter_01 must then unlock Chapter_02 across the slot in between.
  slots.insert(slots.begin() + 1, std::make_shared<Vantorel::SagaMapSlotConfig>());
  bed.Await(chapters->SetUp(slots));
  EXPECT_EQ(chapters->GetAllSagaMapSlotConfigs().size(), 4u);
  EXPECT_EQ(chapters->GetAllChapterConfigs().size(), 3u);
  CompleteChapter("Chapter_01");
  EXPECT_EQ(ChapterStates(), (std::vector<ProgressionState>{Complete, Unlocked, Locked}));

  // The front slot is Chapter_01, so the list now holds the same chapter twice and set-up must
  // reject it.
  slots.push_back(slots.front());
  EXPECT_THROW(bed.Await(chapters->SetUp(slots)), std::invalid_argument) << "a chapter listed twice";
}

// A won stage celebrates the chapter it was played in, once: the watch is taken before the win
// is saved and asked after it.
TEST_F(ChapterServiceTest, OnlyTheWinThatCompletesThePlayedChapterCompletesIt) {
  // Both selections are made first, because the completion call takes no ids and works on whatever
  // is selected. The watch is built between selecting and saving, so it can tell a chapter this
  // win finishes from one that was finished already.
  auto winStage = [&](const std::string& chapterId, const std::string& stageId) {
    chapters->SetLastSelectedChapterConfig(chapters->GetChapterConfig(chapterId));
    chapters->SetLastSelectedStageConfig(chapters->GetStageConfigFromChapter(chapterId, stageId));
    Vantorel::ChapterCompletionWatch watch(*chapters);
    bed.Await(chapters->SetLastSelectedStageCompletion(true));
    return watch.CompletedChapterId();
  };
  EXPECT_EQ(winStage("Chapter_01", "Stage_01"), std::nullopt);
  EXPECT_EQ(winStage("Chapter_01", "Stage_02"), std::nullopt);
  // Stage_03 is the last open stage of Chapter_01, so this is the one win that takes the chapter
  // from unfinished to finished.
  EXPECT_EQ(winStage("Chapter_01", "Stage_03"), "Chapter_01");
  EXPECT_EQ(winStage("Chapter_01", "Stage_03"), std::nullopt) << "replaying a finished chapter";
  CompleteChapter("Chapter_02");
  CompleteChapter("Chapter_03");
  EXPECT_EQ(winStage("Chapter_03", "Stage_10"), std::nullopt) << "every chapter complete: nothing to celebrate again";

  // With no chapter selected the watch has none to report, and it must answer with nothing rather
  // than fail.
  chapters->SetLastSelectedChapterConfig(nullptr);
  Vantorel::ChapterCompletionWatch firstTimeBattle(*chapters);
  EXPECT_EQ(firstTimeBattle.CompletedChapterId(), std::nullopt);
}

}  // namespace

namespace {

// The shipped reward default covers the first-time stage and every stage of every chapter with
// a chest (single-collect, unique) and a reward of every run.
TEST_F(ChapterServiceTest, EveryShippedStageHasARewardPack) {
  Vantorel::Testing::Gacha::FakeRemoteConfig remote;
  // at() throws when the defaults lack this key, so a missing entry ends the test here instead of
  // showing up as missing packs later.
  remote.values["StageRewardsRemoteConfig"] =
      BrannicGames::Firebase::ConfigDefaults::GetDefaultValues().at("StageRewardsRemoteConfig");
  Vantorel::StageRewardsController controller(remote);
  std::vector<std::string> stageIds{"FTUEStage"};
  for (const auto& chapter : chapters->GetAllChapterConfigs()) {
    const auto stages = chapter->StageConfigs();
    // Each chapter must hold three to five stages; the shipped chapters hold three, four and
    // three.
    EXPECT_GE(stages.size(), 3u);
    EXPECT_LE(stages.size(), 5u);
    for (const auto& stage : stages) stageIds.push_back(stage.id);
  }
  std::set<std::string> chestIds;
  for (const auto& stageId : stageIds) {
    SCOPED_TRACE(stageId);
    // A fresh pack for every stage, so a reward left over from the previous lookup cannot satisfy
    // the checks.
    Vantorel::StageRewardsRemoteConfig pack;
    ASSERT_TRUE(controller.TryGetConfigForStage(stageId, pack));
    ASSERT_NE(pack.StageChestReward, nullptr);
    EXPECT_NE(pack.RecurringStageReward, nullptr);
    // insert() reports false in second when the id is already in the set, so a chest id shared by
    // two stages fails here.
    EXPECT_TRUE(chestIds.insert(pack.StageChestReward->Id()).second);
  }
  // One first-time stage plus 3 + 4 + 3 chapter stages makes 11, which shows that the loop above
  // really covered them all.
  EXPECT_EQ(stageIds.size(), 11u);
  EXPECT_TRUE(logger->entries.empty());
}

}  // namespace
