/*
 * Saves progress elements through the persistence service, restarts or drains the bed, and then
 * checks both the raw table rows and the elements loaded from them. The record type given as
 * template argument selects the table, while an element's id selects the row. Loading changes
 * elements that already exist, so each test builds its own tree or list before it asks for the
 * stored values.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "stages/cards/CardProgressionDao.hpp"
#include "stages/progression/BoolProgression.hpp"
#include "stages/progression/CappedIntProgression.hpp"
#include "stages/progression/CompoundProgression.hpp"
#include "stages/progression/IProgressionPersistenceService.hpp"
#include "tests/stages/support/StagesTestBed.hpp"

namespace {

using ProgressionSystem::BoolProgression;
using ProgressionSystem::CappedIntProgression;
using ProgressionSystem::CompoundProgression;
using ProgressionSystem::IProgressionPersistenceService;
using ProgressionSystem::ProgressionDao;
using ServiceLocator::GameServices;
using Vantorel::Testing::Stages::StagesTestBed;
using Vantorel::CardProgressionDao;

// A record type of its own gives these tests a table apart from the base ProgressionDao. The
// schema is returned by reference, so it is a static that is built on the first call and lives on.
struct ChapterProgressionDao : ProgressionDao {
  static const BrannicGames::Database::TableSchema& Schema() {
    static const auto schema = BuildSchema<ChapterProgressionDao>("ChapterProgressionDao");
    return schema;
  }
};

struct ProgressionPersistenceTest : ::testing::Test {
  // Looked up on every call rather than kept, so a call after a restart gets the service
  // registered at that moment.
  std::shared_ptr<IProgressionPersistenceService> Persistence() {
    return GameServices::GetService<IProgressionPersistenceService>();
  }
  template <class T>
  std::vector<T> Rows() {
    // Reads the table directly, so the checks see the stored amounts and not what a progress
    // element makes of them.
    auto database = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>()->GetDatabase();
    return bed.Await(database->GetTable<T>());
  }
  StagesTestBed bed;
};

TEST_F(ProgressionPersistenceTest, ProgressSurvivesARestartThroughTheSaveFile) {
  auto done = std::make_shared<BoolProgression>("stage_1");
  auto open = std::make_shared<BoolProgression>("stage_2", done);
  auto level = std::make_shared<CappedIntProgression>("level_006", 10);
  done->SetCompletionState(true);
  level->SetProgress(7);
  bed.Await(Persistence()->SaveProgressionData<ChapterProgressionDao>(done));
  bed.Await(Persistence()->SaveProgressionData<ChapterProgressionDao>(open));
  bed.Await(Persistence()->SaveProgressionData<CardProgressionDao>(level));
  bed.Restart();

  // A flag saves 1 when complete and 0 when not; each record type keeps its own table.
  auto chapterRows = Rows<ChapterProgressionDao>();
  // Stops the test unless both rows exist, since the next check indexes them.
  ASSERT_EQ(chapterRows.size(), 2u);
  EXPECT_EQ(chapterRows[0].Id + "=" + std::to_string(chapterRows[0].Progress) + "," + chapterRows[1].Id + "=" +
                std::to_string(chapterRows[1].Progress),
            "stage_1=1,stage_2=0");
  // The typed saves above must leave the untyped table empty.
  EXPECT_TRUE(Rows<ProgressionDao>().empty());

  // A new chapter over the stored rows: nested compounds are walked, the compounds themselves
  // never looked up, an element without a row keeps its state, a row without an element is ignored.
  auto chapter = std::make_shared<CompoundProgression>("stage_1");
  // Has the same id as the compound that holds it, so the stored row stage_1 has to reach this
  // child.
  auto stage1 = std::make_shared<BoolProgression>("stage_1");
  auto inner = std::make_shared<CompoundProgression>("inner");
  auto stage2 = std::make_shared<BoolProgression>("stage_2", stage1);
  auto stage3 = std::make_shared<BoolProgression>("stage_3", stage2);
  chapter->AddProgressionElement(stage1);
  inner->AddProgressionElement(stage2);
  inner->AddProgressionElement(stage3);
  chapter->AddProgressionElement(inner);
  bed.Await(Persistence()->RecursivelyLoadProgressionDataInCompoundElementsChildren<ChapterProgressionDao>({chapter}));
  EXPECT_TRUE(stage1->IsComplete());
  // A flag ignores the amount, so any stored row completes it, even one saved incomplete.
  EXPECT_TRUE(stage2->IsComplete());
  EXPECT_FALSE(stage3->IsComplete());
  // stage_3 has no row and stays incomplete, yet it reads Unlocked because loading completed its
  // predecessor stage_2.
  EXPECT_EQ(stage3->GetState(), ProgressionSystem::ProgressionState::Unlocked);

  // A counter saved at 7 loads through its own cap of 5.
  auto smaller = std::make_shared<CappedIntProgression>("level_006", 5);
  auto missing = std::make_shared<CappedIntProgression>("level_999", 5);
  bed.Await(Persistence()->LoadProgressionDataForElements<CardProgressionDao>({smaller, missing}));
  EXPECT_EQ(smaller->GetCurrentProgress(), 5);
  EXPECT_EQ(missing->GetCurrentProgress(), 0);
}

TEST_F(ProgressionPersistenceTest, SharedIdsShareARowAndAResetTableIsWrittenAgain) {
  auto inA = std::make_shared<BoolProgression>("boss");
  // A separate object with the same id, left incomplete. Saving it second overwrites the stored 1
  // with 0 in the single row they share, so the last save wins.
  auto inB = std::make_shared<BoolProgression>("boss");
  inA->SetCompletionState(true);
  bed.Await(Persistence()->SaveProgressionData<ChapterProgressionDao>(inA));
  bed.Drain();
  bed.Await(Persistence()->SaveProgressionData<ChapterProgressionDao>(inB));
  bed.Drain();
  auto rows = Rows<ChapterProgressionDao>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Progress, 0);

  bed.Await(Persistence()->ResetProgression<ChapterProgressionDao>());
  auto reloaded = std::make_shared<BoolProgression>("boss");
  bed.Await(Persistence()->LoadProgressionDataForElements<ChapterProgressionDao>({reloaded}));
  // Any stored row would complete a flag, even the 0 saved last, so an incomplete flag shows that
  // the reset removed the row itself.
  EXPECT_FALSE(reloaded->IsComplete());
  // Saving after the reset must work without a restart and leave exactly one row.
  bed.Await(Persistence()->SaveProgressionData<ChapterProgressionDao>(inA));
  bed.Drain();
  EXPECT_EQ(Rows<ChapterProgressionDao>().size(), 1u);

  // The untyped save has a table of its own.
  bed.Await(Persistence()->SaveProgressionData(inA));
  bed.Drain();
  EXPECT_EQ(Rows<ProgressionDao>().size(), 1u);
}

TEST_F(ProgressionPersistenceTest, AnIdIsABoundValueNeverPartOfTheStatement) {
  // Were the id pasted into the SQL text, its quote would end the literal and the OR condition
  // would hold for every row.
  auto hostile = std::make_shared<CappedIntProgression>("x' OR '1'='1", 10);
  auto other = std::make_shared<CappedIntProgression>("other", 10);
  other->SetProgress(3);
  hostile->SetProgress(1);
  // This row is saved first, so it is already there to be changed by mistake when the second id is
  // written. Both amounts must survive: 3 here and 1 under the quoted id.
  bed.Await(Persistence()->SaveProgressionData<CardProgressionDao>(other));
  bed.Drain();
  bed.Await(Persistence()->SaveProgressionData<CardProgressionDao>(hostile));
  bed.Drain();
  auto rows = Rows<CardProgressionDao>();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_EQ(row.Progress, row.Id == "other" ? 3 : 1) << row.Id;
}

}  // namespace
