/*
 * Checks what the first-time flow and the pending saga map feedback leave in persistent data, and
 * that an analytics sender reports a step once. The static helpers are handed no store, so the
 * fixture registers newly opened data with the service locator before they are used, and does so
 * again after a restart.
 */
#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/PersistentData.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/progression/FtueAnalyticsSender.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"
#include "tests/stages/support/StagesTestBed.hpp"

namespace {

using Step = Vantorel::FTUEHelper::FTUEStep;
using Vantorel::FTUEHelper;
using Vantorel::SagaMapFeedbackHelper;
using ServiceLocator::GameServices;

// Persistent data over a save file that a restart reads back.
struct PersistentStepsTest : ::testing::Test {
  PersistentStepsTest() { Open(); }
  // Registering the new data replaces the earlier registration, so helper calls after a restart
  // read what was loaded from the save file.
  void Open() {
    data = bed.Await(BrannicGames::PersistentData::Create(bed.Provider()));
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
  }
  void Restart() {
    bed.Restart();
    Open();
  }

  Vantorel::Testing::Stages::StagesTestBed bed;
  std::shared_ptr<BrannicGames::PersistentData> data;
};

TEST_F(PersistentStepsTest, EachStoredStepAnswersTheStepsUpToIt) {
  struct Row {
    void (*store)();
    bool firstPlay, slideshowOver, completed;
  };
  // The rows run in order against one save, so each starts from the step that the row before it
  // stored. The first stores nothing and shows what an untouched save answers.
  const Row table[] = {{nullptr, true, false, false},
                       {&FTUEHelper::SetFTUESlideshowOver, true, true, false},
                       {&FTUEHelper::SetFTUECompleted, true, true, true},
                       // Opening the slideshow again moves the player back to the start.
                       {&FTUEHelper::SetFTUEFirstPlay, true, false, false}};
  for (const Row& row : table) {
    if (row.store) row.store();
    EXPECT_EQ(FTUEHelper::IsFtueStepEqualOrGreaterValue(Step::FirstPlay), row.firstPlay);
    EXPECT_EQ(FTUEHelper::IsFTUESlideshowOver(), row.slideshowOver);
    EXPECT_EQ(FTUEHelper::IsFTUECompleted(), row.completed);
  }
}

TEST_F(PersistentStepsTest, TheStepAndThePendingFeedbackSurviveARestartUnderTheirKeys) {
  FTUEHelper::SetFTUECompleted();
  EXPECT_EQ(SagaMapFeedbackHelper::GetPendingFeedback(), std::nullopt);
  SagaMapFeedbackHelper::SetPendingFeedback("Chapter_01");
  Restart();
  EXPECT_TRUE(FTUEHelper::IsFTUECompleted());
  // Reads the raw key to pin the stored form. The default of -1 differs from the expected 2, so a
  // missing key cannot pass as a completed flow.
  EXPECT_EQ(data->GetValue<int>("FTUECompleted", -1), 2);
  EXPECT_EQ(SagaMapFeedbackHelper::GetPendingFeedback(), "Chapter_01");
  EXPECT_TRUE(data->HasValue("SagaMapPendingFeedback"));

  SagaMapFeedbackHelper::ClearPendingFeedback();
  EXPECT_FALSE(data->HasValue("SagaMapPendingFeedback"));
  // The second restart shows that the removal reached the save file and not just the data in
  // memory.
  Restart();
  EXPECT_EQ(SagaMapFeedbackHelper::GetPendingFeedback(), std::nullopt);
}

}  // namespace

namespace {

// The first sender reports 3 and 4 and drops the repeated 3. The second sender has its own memory
// and reports 3 again, so three events arrive and the first and last are equal.
TEST(FtueAnalyticsSender, SendsEachStepOncePerInstance) {
  Vantorel::Testing::Stages::StagesTestBed bed;
  Vantorel::FtueAnalyticsSender first;
  first.SendAnalytic(3);
  first.SendAnalytic(3);
  first.SendAnalytic(4);
  Vantorel::FtueAnalyticsSender reloaded;
  reloaded.SendAnalytic(3);
  EXPECT_EQ(bed.analytics->events.size(), 3u);
  ASSERT_FALSE(bed.analytics->events.empty());
  EXPECT_EQ(bed.analytics->events[0].Name, "FTUEStep");
  EXPECT_EQ(bed.analytics->EventTexts()[0], bed.analytics->EventTexts()[2]) << "the same step from a new instance";
}

}  // namespace
