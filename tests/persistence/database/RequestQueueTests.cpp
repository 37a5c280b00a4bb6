/*
 * Checks how SQLDatabase works through its queue of reads, writes and file requests, stepping
 * frames and looking at the file between them. A call such as InsertDataAsync queues a request; a
 * stepped frame runs the one at the head and completes its task. The tests then compare the task's
 * result, the captured log and the rows that another connection finds in the file. An open write
 * transaction on that other connection makes the file busy, and a write that meets it stays at the
 * head until it succeeds or its time is up.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/exceptions/DatabaseClosedException.hpp"
#include "persistence/database/requests/BusyRetry.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/RunProgram.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::Database::AggregateException;
using BrannicGames::Database::Requests::BusyRetry;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::ErrorOf;
using Vantorel::Testing::Persistence::FailureOf;
using Vantorel::Testing::Persistence::LogLineDao;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::RawDatabase;
using Vantorel::Testing::Persistence::SampleDao;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Reads through a connection of its own, so it shows committed rows and nothing from a transaction
// still open elsewhere. The rowid gives the order of insertion, and a replaced row moves to the
// end because it gets a new rowid: a=1, b=2 and then a=3 read as "b=2 a=3 ".
std::string QueueNotesInFile(const std::string& path) {
  RawDatabase raw(path);
  std::string text;
  for (const auto& row : raw.Rows("select Id, Value from NoteDao order by rowid")) text += row[0] + "=" + row[1] + " ";
  return text;
}

}  // namespace

TEST(RequestQueue, RunsOneRequestPerFrameInTheOrderQueued) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(NoteDao{"a", 1});
  db.InsertData(NoteDao{"b", 2});
  db.InsertData(NoteDao{"a", 3});
  // Fourth in the queue, so it completes in frame 4 and sees all three writes: two rows, as "a"
  // was written twice.
  auto read = db.GetTable<NoteDao>();

  std::vector<std::string> afterFrame;
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_FALSE(read.IsCompleted()) << "frame " << frame;
    bed.StepFrames(1);
    // Frame 4 runs the read, which changes no row, so an empty entry fills its place.
    afterFrame.push_back(frame < 4 ? QueueNotesInFile(bed.DbPath()) : "");
  }
  EXPECT_EQ(afterFrame[0], "a=1 ");
  EXPECT_EQ(afterFrame[1], "a=1 b=2 ");
  // Insert-or-replace: the same key overwrites its row.
  EXPECT_EQ(afterFrame[2], "b=2 a=3 ");
  ASSERT_TRUE(read.IsCompleted());
  EXPECT_EQ(read.GetResult().size(), 2u);
  bed.StepFrames(3);  // an empty queue does nothing
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "b=2 a=3 ");
}

TEST(RequestQueue, TheCommandLineProgramReadsWhatTheQueueWrote) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(std::vector<NoteDao>{{"alpha", 1}, {"beta", 2}});
  db.InsertData(NoteDao{"gamma", 3});
  bed.Drain();
  // A separate process that opens the file read-only shows that the rows are really in it and not
  // just visible to this process. The integrity check adds the closing "ok".
  auto result = Vantorel::Testing::Persistence::RunProgram(
      {"sqlite3", "-readonly", bed.DbPath(), "select Id, Value from NoteDao order by Id; pragma integrity_check;"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, "alpha|1\nbeta|2\ngamma|3\nok\n");
}

TEST(RequestQueue, AReadOfANewClassMakesItsTableAndFindsNothing) {
  DatabaseTestBed bed;
  // No write comes first: the read itself makes the table that sqlite_master then lists.
  EXPECT_TRUE(bed.Await(bed.Database().GetTable<NoteDao>()).empty());
  RawDatabase raw(bed.DbPath());
  EXPECT_EQ(raw.Scalar("select count(*) from sqlite_master where name = 'NoteDao'"), "1");
}

TEST(RequestQueue, WritesAndQueriesChangeExactlyTheirRows) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  // A list is one write, in one transaction.
  EXPECT_TRUE(bed.Await(db.InsertDataAsync(std::vector<NoteDao>{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}})));
  // A delete goes by primary key: the stored row has Value 2, the object passed has 0, and the row
  // still goes.
  EXPECT_TRUE(bed.Await(db.DeleteDataAsync(NoteDao{"b", 0})));
  // A key without a row counts as success and does not undo the delete of "c".
  EXPECT_TRUE(bed.Await(db.DeleteDataAsync(std::vector<NoteDao>{{"c", 0}, {"missing", 0}})));
  EXPECT_TRUE(bed.Await(db.WriteQueryAsync<NoteDao>("update NoteDao set Value = ? where Id = ?", "", {40, "d"})));
  // The strings run in order, so "e" is in the table before the multiplication: a=1, d=40 and e=5
  // become 10, 400 and 50. Several statements need a list, since a single string may hold just
  // one.
  EXPECT_TRUE(bed.Await(db.WriteQueryAsync<NoteDao>(
      std::vector<std::string>{"insert into NoteDao values ('e', 5)", "update NoteDao set Value = Value * 10"}, "")));
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "a=10 d=400 e=50 ");

  auto found = bed.Await(db.ReadQuery<NoteDao>("select * from NoteDao where Value > ? order by Id", "", {20}));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].Id, "d");
  EXPECT_EQ(found[1].Id, "e");

  auto one = bed.Await(db.GetObjectOrDefault<NoteDao>("Id", "e"));
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->Value, 50);
  EXPECT_FALSE(bed.Await(db.GetObjectOrDefault<NoteDao>("Id", "nobody")).has_value());
  // The key becomes part of the statement, so only a column of the class is taken.
  EXPECT_EQ(ErrorOf([&] { db.GetObjectOrDefault<NoteDao>("Id = Id OR 1", "x"); }), "'Id = Id OR 1' is not a column of NoteDao");

  EXPECT_TRUE(bed.Await(db.ClearTableAsync<NoteDao>()));
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "");
}

TEST(RequestQueue, AFailedWriteIsRolledBackAsAWholeAndTheLoopGoesOn) {
  DatabaseTestBed bed;
  {
    // Made before the database object opens the file, so the class finds a table of its name
    // already there and the check stays in force. The braces close this connection before the
    // queue runs.
    RawDatabase raw(bed.DbPath());
    raw.Exec("create table \"NoteDao\"(\"Id\" varchar primary key not null, \"Value\" integer check (Value < 100))");
  }
  Engine::ScopedLogCapture capture;
  auto& db = bed.Database();
  // "a" is valid and goes in before "b" breaks the limit of 100. The list is one transaction, so
  // "a" is taken back as well and "after" ends up as the sole row.
  auto failed = db.InsertDataAsync(std::vector<NoteDao>{{"a", 1}, {"b", 500}, {"c", 3}});
  db.InsertData(NoteDao{"after", 2});
  bed.Drain();

  ASSERT_TRUE(failed.IsFaulted());
  auto [message, cause] = FailureOf(failed);
  EXPECT_EQ(message, "Failed to save of type NoteDao with error CHECK constraint failed: Value < 100");
  EXPECT_EQ(cause, "CHECK constraint failed: Value < 100");
  // The log gets the same text as the task, so a write whose result nobody awaits still leaves a
  // trace.
  EXPECT_EQ(capture->Messages(Engine::LogType::Error), std::vector<std::string>{message});
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 1u);
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "after=2 ");
}

TEST(RequestQueue, WriteErrorsUseTheirOwnTemplate) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  Engine::ScopedLogCapture capture;
  // Without a primary key there is nothing to pick the row by. The error comes through the task
  // and not from this call.
  auto noKey = db.DeleteDataAsync(LogLineDao{"x"});
  auto badQuery = db.WriteQueryAsync<NoteDao>("update Nowhere set x = 1", "", {});
  // Refused as a whole: the insert before the semicolon does not stay either.
  auto twoStatements = db.WriteQueryAsync<NoteDao>("insert into NoteDao values ('a', 1); delete from NoteDao", "", {});
  // SQLite treats an unbound placeholder as null, so without a check of the count this would try
  // to store a null Value.
  auto wrongArguments = db.WriteQueryAsync<NoteDao>("insert into NoteDao values (?, ?)", "", {"a"});
  bed.Drain();
  EXPECT_EQ(FailureOf(noKey).first, "Failed to delete object of type LogLineDao with error Cannot delete LogLineDao: it has no primary key");
  EXPECT_EQ(FailureOf(badQuery).first, "Failed to write query in DB of type NoteDao, with error no such table: Nowhere");
  EXPECT_EQ(FailureOf(twoStatements).first,
            "Failed to write query in DB of type NoteDao, with error The query holds more than one statement: "
            "insert into NoteDao values ('a', 1); delete from NoteDao");
  EXPECT_EQ(FailureOf(wrongArguments).first,
            "Failed to write query in DB of type NoteDao, with error The statement takes 2 arguments, but 1 were given");
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 4u);
  // The table made by the failed writes went with them.
  RawDatabase raw(bed.DbPath());
  EXPECT_EQ(raw.Scalar("select count(*) from sqlite_master where name = 'NoteDao'"), "0");
}

TEST(RequestQueue, AReadErrorReachesTheAwaitingCaller) {
  DatabaseTestBed bed;
  Engine::ScopedLogCapture capture;
  auto read = bed.Database().ReadQuery<NoteDao>("select * from Nowhere", "", {});
  bed.Drain();
  auto [message, cause] = FailureOf(read);
  EXPECT_EQ(message, "Error in read operation of type NoteDao.");
  EXPECT_EQ(cause, "no such table: Nowhere");
  // Unlike a failed write, a failed read writes no Error line; its task is where the caller finds
  // out.
  EXPECT_TRUE(capture->Messages(Engine::LogType::Error).empty());
}

TEST(RequestQueue, ABusyDatabaseDelaysAWriteWithoutLosingIt) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  // Awaited first so that the table exists and the lock taken below is the one thing in the way of
  // the next write.
  ASSERT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"first", 1})));

  RawDatabase other(bed.DbPath());
  other.Exec("begin immediate");  // holds the write lock
  Engine::ScopedLogCapture capture;
  auto write = db.InsertDataAsync(std::vector<NoteDao>{{"x", 10}, {"y", 20}});
  db.InsertData(NoteDao{"later", 30});
  bed.StepFrames(2);  // one attempt a frame, each told at once that the file is busy
  EXPECT_FALSE(write.IsCompleted());
  // Two frames have passed and both requests are still here: a busy attempt leaves its request at
  // the head and logs nothing.
  EXPECT_EQ(db.QueuedRequestCount(), 2u);
  EXPECT_TRUE(capture->Messages().empty());
  other.Exec("commit");

  bed.Drain();
  EXPECT_TRUE(write.GetResult());
  // Nothing was half written, and the later write did not overtake the delayed one.
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "first=1 x=10 y=20 later=30 ");
  EXPECT_TRUE(capture->Messages().empty());
}

TEST(RequestQueue, AWriteThatStaysBusyIsGivenUpWithAnError) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  ASSERT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"first", 1})));
  RawDatabase other(bed.DbPath());
  other.Exec("begin immediate");
  Engine::ScopedLogCapture capture;
  auto write = db.InsertDataAsync(NoteDao{"x", 10});
  // The bound is real time: the game being paused does not stretch it.
  bed.Host().Loop().GetTime().timeScale = 0.0;
  // Turns the bound from seconds into frames at 60 a second: 5 s gives 300 frames.
  const int framesUntilGivenUp = static_cast<int>(BusyRetry::GiveUpAfterSeconds * 60);
  // 300 - 6 = 294 frames are still inside the bound; the 12 stepped below make 306, or 5.1 s,
  // which is past it. Six frames of margin on both sides keep the test off the exact edge.
  bed.StepFrames(framesUntilGivenUp - 6);  // attempts for 4.9 s
  EXPECT_FALSE(write.IsCompleted());
  EXPECT_TRUE(capture->Messages().empty());
  bed.StepFrames(12);
  ASSERT_TRUE(write.IsCompleted());
  // Giving up answers false, where a broken constraint faults the task, so a caller has to look at
  // the result as well as catch exceptions.
  EXPECT_FALSE(write.GetResult());
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            std::vector<std::string>{"Failed to save of type NoteDao with error database is locked"});
  // With the lock gone the next write succeeds, but "x" does not come back: a write that was given
  // up is not tried again.
  other.Exec("rollback");
  EXPECT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"y", 2})));
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "first=1 y=2 ");
}

// SQLite is told not to wait for another connection's lock, so a frame never does: the
// request at the head is told at once that the file is busy and runs again on the next
// frames, and nothing behind it overtakes it. A read that has to make its table is a write,
// and waits in the same way.
TEST(RequestQueue, ABusyDatabaseNeverHoldsUpAFrame) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  ASSERT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"first", 1})));
  {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.Connection(), "pragma busy_timeout", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    sqlite3_finalize(statement);
  }

  RawDatabase other(bed.DbPath());
  other.Exec("begin immediate");
  Engine::ScopedLogCapture capture;
  // SampleDao has no table yet, so this read needs the write lock. The NoteDao table exists, and
  // the read after it waits just because it is not at the head.
  auto makesItsTable = db.GetTable<SampleDao>();
  auto behind = db.GetTable<NoteDao>();
  for (int frame = 1; frame <= 5; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    bed.StepFrames(1);
    // The limit is wide enough for a slow machine, yet a frame that waited any longer on the lock
    // would break it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250)) << "frame " << frame;
  }
  EXPECT_FALSE(makesItsTable.IsCompleted());
  EXPECT_FALSE(behind.IsCompleted());
  other.Exec("commit");

  EXPECT_TRUE(bed.Await(makesItsTable).empty());
  EXPECT_EQ(bed.Await(behind).size(), 1u);
  EXPECT_TRUE(capture->Messages().empty());
}

TEST(RequestQueue, AClosedDatabaseRefusesRequestsAndKeepsTheQueuedOnes) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(NoteDao{"queued", 1});
  db.CloseConnection();
  EXPECT_EQ(db.Connection(), nullptr);
  // The call itself throws, and the refused row is not queued: the count below stays at 1.
  EXPECT_EQ(ErrorOf([&] { db.InsertData(NoteDao{"refused", 2}); }),
            "You tried to enqueue a request while the database is closed.");
  EXPECT_THROW(db.GetTable<NoteDao>(), BrannicGames::Database::Exceptions::DatabaseClosedException);
  // Frames leave the queue alone while the connection is closed; the request neither runs nor
  // fails.
  bed.StepFrames(3);
  EXPECT_EQ(db.QueuedRequestCount(), 1u);

  {
    Engine::ScopedLogCapture capture;
    db.CloseConnection();
    EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
              std::vector<std::string>{"Can't close a null connection with " + bed.DbPath()});
  }
  // Opening again is enough for the queue to go on with what it kept. A second open, like a second
  // close, gives a warning and no exception.
  db.OpenConnection();
  {
    Engine::ScopedLogCapture capture;
    db.OpenConnection();
    EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
              std::vector<std::string>{"Can't open an already established connection with " + bed.DbPath()});
  }
  bed.Drain();
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "queued=1 ");
}

TEST(RequestQueue, FileRequestsReadAndReplaceTheWholeFile) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  db.InsertData(NoteDao{"kept", 1});
  // Queued behind the insert, so the bytes already hold the "kept" row.
  auto bytes = bed.Await(db.GetBytes());
  ASSERT_GT(bytes.size(), 16u);
  // An SQLite file starts with these 15 characters and a zero byte, which the comparison leaves
  // out.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 15), "SQLite format 3");

  // Runs before the rewrite, so the row does reach the file and is then lost with the old content.
  db.InsertData(NoteDao{"dropped", 2});
  EXPECT_TRUE(bed.Await(db.RewriteDatabase(bytes)));
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "kept=1 ");
  // The connection is open again, and the tables of the new content are checked anew.
  EXPECT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"new", 3})));
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "kept=1 new=3 ");

  // With the file gone GetBytes answers with no bytes instead of failing. The file exists again
  // afterwards, and the next read makes its table in it.
  std::filesystem::remove(bed.DbPath());
  EXPECT_TRUE(bed.Await(db.GetBytes()).empty());
  EXPECT_TRUE(std::filesystem::exists(bed.DbPath()));
  EXPECT_TRUE(bed.Await(db.GetTable<NoteDao>()).empty());
}

TEST(RequestQueue, DebugModeLogsTheQueryDebugText) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  Engine::ScopedLogCapture capture;
  // The flag is shared by all database objects, so it has to be set back or later tests would log
  // too. The read is awaited in between because it has to run while the flag is on.
  BrannicGames::Database::SQLDatabase::DebugMode = true;
  bed.Await(db.ReadQuery<NoteDao>("select * from NoteDao", "", {}));
  BrannicGames::Database::SQLDatabase::DebugMode = false;
  bed.Await(db.ReadQuery<NoteDao>("select Id from NoteDao", "", {}));
  EXPECT_EQ(capture->Messages(Engine::LogType::Log),
            std::vector<std::string>{"Reading Query select * from NoteDao to get list of type NoteDao async"});
}

// Losing the focus (the app going to the background) runs the whole queue at once, writes that
// the requests queue themselves included, and stops at a busy file without losing its place.
TEST(RequestQueue, LosingTheFocusRunsTheQueueAtOnceUpToABusyFile) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  ASSERT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"first", 1})));
  auto read = db.ReadQuery<NoteDao>("select * from NoteDao", "", {});
  // The lambda object is gone at the end of this statement while its coroutine lives on. What the
  // body needs therefore comes in as parameters, which the coroutine keeps, and not as captures.
  auto afterRead = [](Engine::Task<std::vector<NoteDao>> rows, BrannicGames::Database::SQLDatabase& database)
      -> Engine::Task<void> {
    auto found = co_await rows;
    // Resumes when the read completes, with one row found, and so queues its write behind
    // "second": the file ends with read=1.
    database.InsertData(NoteDao{"read", static_cast<int>(found.size())});
  }(read, db);
  db.InsertData(NoteDao{"second", 2});
  // No frame is stepped here: the queue is empty by the time the call returns.
  Engine::Application::NotifyFocusChanged(false);
  EXPECT_TRUE(afterRead.IsCompleted());
  EXPECT_EQ(db.QueuedRequestCount(), 0u);
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "first=1 second=2 read=1 ");

  RawDatabase other(bed.DbPath());
  other.Exec("begin immediate");
  db.InsertData(NoteDao{"third", 3});
  // The lock stops the run at "third", which stays queued instead of being tried over and over
  // inside this call.
  Engine::Application::NotifyFocusChanged(false);
  EXPECT_EQ(db.QueuedRequestCount(), 1u);
  other.Exec("commit");
  Engine::Application::NotifyFocusChanged(true);  // gaining the focus runs nothing
  EXPECT_EQ(db.QueuedRequestCount(), 1u);
  bed.Drain();
  EXPECT_EQ(QueueNotesInFile(bed.DbPath()), "first=1 second=2 read=1 third=3 ");
}
