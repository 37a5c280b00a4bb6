/*
 * Checks that the writes made while a SaveAction is open reach the file together or not at all.
 * The action gathers writes from the ordinary insert calls, Finish closes it and returns a task
 * for the outcome, and stepped frames then run the gathered writes as one request. The tests read
 * the file through another connection after chosen frames. For the failures they cap the size of
 * the database and watch the tasks, the undo steps and the lines sent to SaveFailures.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "persistence/database/SaveAction.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::Database::SaveAction;
using BrannicGames::Database::SaveFailures;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::LogLineDao;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::RawDatabase;

namespace {

// Looks for each table first, because a test may ask before any write has made it; with neither
// table the text is empty. Notes come before log lines whatever the order of writing, so the text
// shows order within a table and not between the two.
std::string FileContents(const std::string& path) {
  RawDatabase raw(path);
  std::string text;
  if (!raw.Rows("select name from sqlite_master where name = 'NoteDao'").empty())
    for (const auto& row : raw.Rows("select Id, Value from NoteDao order by rowid")) text += row[0] + "=" + row[1] + " ";
  if (!raw.Rows("select name from sqlite_master where name = 'LogLineDao'").empty())
    for (const auto& row : raw.Rows("select Text from LogLineDao order by rowid")) text += "'" + row[0] + "' ";
  return text;
}

// Lets the file grow no further than it is: a write that needs a new page (a new table, more
// rows than its pages hold) fails as on a full disk, one that fits in its pages still lands.
void FillTheDisk(BrannicGames::Database::SQLDatabase& db) {
  // The page limit applies to the connection that sets it, so it has to go through the database's
  // own one. The ASSERT macros leave the function with a plain return, which is why it returns
  // void.
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db.Connection(), "pragma page_count", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  const int pages = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  const std::string limit = "pragma max_page_count = " + std::to_string(pages);
  ASSERT_EQ(sqlite3_exec(db.Connection(), limit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// The handler holds this object's address, so the destructor has to remove it from the shared
// event. The lines are declared before the subscription and so exist before the handler can be
// called.
struct SaveFailureLines {
  SaveFailureLines() : subscription(SaveFailures::OnFailed().Add([this](std::string line) { lines.push_back(line); })) {}
  ~SaveFailureLines() { SaveFailures::OnFailed().Remove(subscription); }
  std::vector<std::string> lines;
  Engine::Subscription subscription;
};

}  // namespace

TEST(SaveAction, RunsItsWritesAsOneTransactionInThePlaceOfItsFirstWrite) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(NoteDao{"before", 1});
  Engine::Task<bool> outcome;
  {
    SaveAction action("the test action");
    EXPECT_TRUE(SaveAction::IsOpen());
    db.InsertData(NoteDao{"a", 2});
    // The action takes the queue place of its first write, ahead of this read. The read therefore
    // runs in frame 3 and finds before, a and b, though "b" is inserted later in the code; "after"
    // is still queued then.
    auto read = db.GetTable<NoteDao>();  // queued after the action's first write
    db.InsertData(LogLineDao{"line"});
    db.InsertData(NoteDao{"b", 3});
    outcome = action.Finish();
    EXPECT_FALSE(SaveAction::IsOpen());
    db.InsertData(NoteDao{"after", 4});

    bed.StepFrames(1);
    EXPECT_EQ(FileContents(bed.DbPath()), "before=1 ");
    bed.StepFrames(1);
    EXPECT_EQ(FileContents(bed.DbPath()), "before=1 a=2 b=3 'line' ") << "all of the action in one frame";
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_TRUE(outcome.GetResult());
    bed.StepFrames(1);
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.GetResult().size(), 3u) << "the read queued inside the action sees all of its rows";
  }
  bed.Drain();
  EXPECT_EQ(FileContents(bed.DbPath()), "before=1 a=2 b=3 after=4 'line' ");
}

TEST(SaveAction, AnActionWithoutWritesAndANestedActionAnswerAtOnceAndTheOuterOneHoldsTheRows) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  {
    // With nothing to write there is no request to wait for, so the task is complete before any
    // frame runs.
    SaveAction empty("nothing");
    auto outcome = empty.Finish();
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_TRUE(outcome.GetResult());
  }
  SaveAction outer("outer");
  db.InsertData(NoteDao{"a", 1});
  {
    SaveAction inner("inner");
    db.InsertData(NoteDao{"b", 2});
    // A true answer here does not mean that "b" is in the file: the row now belongs to the outer
    // action and lands or fails with it.
    auto innerOutcome = inner.Finish();
    ASSERT_TRUE(innerOutcome.IsCompleted());
    EXPECT_TRUE(SaveAction::IsOpen()) << "the outer action is still open";
  }
  bed.StepFrames(3);
  EXPECT_EQ(FileContents(bed.DbPath()), "") << "nothing runs before the outer action has finished";
  auto outcome = outer.Finish();
  EXPECT_TRUE(bed.Await(outcome));
  EXPECT_EQ(FileContents(bed.DbPath()), "a=1 b=2 ");
}

// A full disk in the middle of an action: the row that fits and the one that does not are
// both kept out of the file, every write of it learns the failure, memory is put back by the
// undo steps (last first) and the game hears of it once. A lone write that fails is reported
// the same way.
TEST(SaveAction, AWriteThatFailsFailsTheWholeActionRunsItsUndoStepsAndIsReportedOnce) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(NoteDao{"held", 1});
  // The table and its row have to be in the file before the pages are counted; otherwise the first
  // write of the action would need a new page too.
  bed.Drain();
  FillTheDisk(db);
  SaveFailureLines reported;

  std::vector<std::string> undone;
  SaveAction action("the reward chest_1");
  // Replaces a row in a page that already exists, so it succeeds by itself and is lost just
  // because the next write fails.
  auto fits = db.InsertDataAsync(NoteDao{"held", 2});
  SaveAction::UndoOnFailure([&] { undone.push_back("first"); });
  // The LogLineDao table does not exist yet and needs a page beyond the limit.
  auto needsATable = db.InsertDataAsync(LogLineDao{"claimed"});
  SaveAction::UndoOnFailure([&] { undone.push_back("second"); });
  auto outcome = action.Finish();

  // The action's own task answers false, while the tasks of its single writes hold the exception.
  EXPECT_FALSE(bed.Await(outcome));
  EXPECT_EQ(FileContents(bed.DbPath()), "held=1 ") << "neither row reached the file";
  EXPECT_EQ(undone, (std::vector<std::string>{"second", "first"}));
  ASSERT_TRUE(fits.IsCompleted());
  EXPECT_NE(Vantorel::Testing::Persistence::FailureOf(fits).first.find("Failed to save the reward chest_1 (tables NoteDao, LogLineDao)"),
            std::string::npos);
  EXPECT_NE(Vantorel::Testing::Persistence::FailureOf(needsATable).second.find("full"), std::string::npos);
  ASSERT_EQ(reported.lines.size(), 1u);
  EXPECT_NE(reported.lines[0].find("Failed to save the reward chest_1 (tables NoteDao, LogLineDao) with error"),
            std::string::npos)
      << reported.lines[0];

  // The action has finished, so there is nothing to tie this step to; the failing write below
  // leaves the list at two entries.
  SaveAction::UndoOnFailure([&] { undone.push_back("outside an action"); });
  auto alone = db.InsertDataAsync(LogLineDao{"alone"});
  EXPECT_THROW(bed.Await(alone), std::exception);
  ASSERT_EQ(reported.lines.size(), 2u);
  EXPECT_NE(reported.lines[1].find("Failed to save of type LogLineDao"), std::string::npos) << reported.lines[1];
  EXPECT_EQ(undone.size(), 2u) << "an undo step outside an action is not kept";
}
