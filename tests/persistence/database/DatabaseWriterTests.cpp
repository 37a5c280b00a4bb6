#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "persistence/database/SaveAction.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/GatedSyncVfs.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

// The database's requests run on its writer thread, and their outcomes are handed over on the
// main thread by the frame loop. These tests step frames as the game does, without the engine
// host's wait for the writer, and wait for the writer themselves where they need to know it is
// done (a condition variable, never a sleep).

using BrannicGames::Database::SaveAction;
using BrannicGames::Database::SaveFailures;
using BrannicGames::Database::SQLDatabase;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::FailureOf;
using Vantorel::Testing::Persistence::GatedSyncVfs;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::RawDatabase;

namespace {

// Frames no longer wait for the writer while it lives (the engine host's setting is put back
// after).
struct FramesRunFree {
  FramesRunFree() { SQLDatabase::FramesWaitForTheWriter = false; }
  ~FramesRunFree() { SQLDatabase::FramesWaitForTheWriter = true; }
};

// One frame once the writer is done with what it holds: the frame then delivers it.
void PumpFrame(DatabaseTestBed& bed) {
  bed.Database().WaitForTheWriter();
  bed.StepFrames(1);
}

int PumpUntilDrained(DatabaseTestBed& bed, int maxFrames = 1000) {
  int frames = 0;
  while (bed.Database().QueuedRequestCount() > 0 && frames < maxFrames) {
    PumpFrame(bed);
    ++frames;
  }
  return frames;
}

std::string NotesInFile(const std::string& path) {
  RawDatabase raw(path);
  std::string text;
  for (const auto& row : raw.Rows("select Id, Value from NoteDao order by Id")) text += row[0] + "=" + row[1] + " ";
  return text;
}

// Where and in which order the game's side of the requests ran.
struct Observed {
  std::vector<std::string> order;
  std::vector<std::thread::id> threads;

  void Note(std::string what) {
    order.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id());
  }
  bool AllOn(std::thread::id thread) const {
    for (auto id : threads)
      if (id != thread) return false;
    return true;
  }
};

template <class T>
void Watch(const Engine::Task<T>& task, Observed& observed, std::string name) {
  task.ContinueWith([&observed, name] { observed.Note(name); });
}

}  // namespace

// A burst keeps its order: each write lands after the ones queued before it, a read sees
// exactly the writes queued before it, and the outcomes arrive one a frame in the order queued,
// all on the main thread.
TEST(DatabaseWriter, ABurstKeepsItsOrderAndEveryReadSeesTheWritesBeforeIt) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  FramesRunFree free;
  Observed observed;
  std::vector<Engine::Task<bool>> writes;
  std::vector<Engine::Task<std::vector<NoteDao>>> reads;
  for (int i = 1; i <= 40; ++i) {
    writes.push_back(db.InsertDataAsync(NoteDao{"counter", i}));
    Watch(writes.back(), observed, "write " + std::to_string(i));
    if (i % 10 == 0) {
      reads.push_back(db.GetTable<NoteDao>());
      Watch(reads.back(), observed, "read after " + std::to_string(i));
    }
  }

  int delivered = 0;
  for (int frame = 1; delivered < 44; ++frame) {
    PumpFrame(bed);
    int now = 0;
    for (const auto& write : writes) now += write.IsCompleted() ? 1 : 0;
    for (const auto& read : reads) now += read.IsCompleted() ? 1 : 0;
    ASSERT_LE(now - delivered, 1) << "frame " << frame << ": at most one request a frame";
    delivered = now;
    ASSERT_LT(frame, 200);
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 40; ++i) {
    expected.push_back("write " + std::to_string(i));
    if (i % 10 == 0) expected.push_back("read after " + std::to_string(i));
  }
  EXPECT_EQ(observed.order, expected);
  EXPECT_TRUE(observed.AllOn(std::this_thread::get_id()));
  for (size_t r = 0; r < reads.size(); ++r) {
    ASSERT_EQ(reads[r].GetResult().size(), 1u);
    EXPECT_EQ(reads[r].GetResult().front().Value, static_cast<int>(r + 1) * 10);
  }
  for (const auto& write : writes) EXPECT_TRUE(write.GetResult());
  EXPECT_EQ(NotesInFile(bed.DbPath()), "counter=40 ");
}

// The disk is slow: the writer waits in the commit's flush while the frames go on at once, and
// the write is reported complete only after its flush has returned.
TEST(DatabaseWriter, AWriteIsCompleteOnlyOnceFlushedAndNoFrameWaitsForTheFlush) {
  GatedSyncVfs disk;
  DatabaseTestBed bed;
  auto& db = bed.Database();
  ASSERT_TRUE(bed.Await(db.InsertDataAsync(NoteDao{"first", 1})));
  FramesRunFree free;

  disk.Hold();
  const int syncsBefore = disk.SyncsDone();
  auto write = db.InsertDataAsync(NoteDao{"slow", 2});
  int syncsWhenComplete = -1;
  std::thread::id completedOn;
  write.ContinueWith([&] {
    syncsWhenComplete = disk.SyncsDone();
    completedOn = std::this_thread::get_id();
  });
  bed.StepFrames(1);  // hands it to the writer
  ASSERT_TRUE(disk.WaitForAWaitingSync());
  const auto start = std::chrono::steady_clock::now();
  bed.StepFrames(30);
  // A frame that waited for the flush would have waited out the gate's bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, GatedSyncVfs::HoldBound / 2);
  EXPECT_EQ(disk.SyncsWaiting(), 1);
  EXPECT_FALSE(write.IsCompleted());
  EXPECT_EQ(db.QueuedRequestCount(), 1u);

  disk.Release();
  PumpFrame(bed);
  ASSERT_TRUE(write.IsCompleted());
  EXPECT_TRUE(write.GetResult());
  EXPECT_GT(syncsWhenComplete, syncsBefore);
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  // The write's flushes ran on the writer (opening the file and a plain connection's look at it
  // flush on the main thread, outside the game's frames).
  const auto syncThreads = disk.SyncThreads();
  for (int i = syncsBefore; i < syncsWhenComplete; ++i)
    EXPECT_NE(syncThreads[static_cast<size_t>(i)], std::this_thread::get_id()) << "a write's flush on the main thread";
  EXPECT_EQ(NotesInFile(bed.DbPath()), "first=1 slow=2 ");
}

// A failed write reaches its caller as before: the task fails with the write's message, the
// error line is logged, the save-failure notice is raised and a save action's undo steps run, all
// on the main thread, and the queue goes on.
TEST(DatabaseWriter, AFailureReachesTheCallerOnTheMainThread) {
  DatabaseTestBed bed;
  {
    RawDatabase raw(bed.DbPath());
    raw.Exec("create table \"NoteDao\"(\"Id\" varchar primary key not null, \"Value\" integer check (Value < 100))");
  }
  auto& db = bed.Database();
  FramesRunFree free;
  Engine::ScopedLogCapture capture;
  Observed observed;
  auto subscription = SaveFailures::OnFailed().Add([&](std::string line) { observed.Note("notice: " + line); });

  auto failed = db.InsertDataAsync(NoteDao{"lone", 500});
  Watch(failed, observed, "lone write");
  Engine::Task<bool> action;
  {
    SaveAction save("the test action");
    SaveAction::UndoOnFailure([&] { observed.Note("undo"); });
    db.InsertData(NoteDao{"in action", 1});
    db.InsertData(NoteDao{"too big", 200});
    action = save.Finish();
  }
  Watch(action, observed, "action");
  auto after = db.InsertDataAsync(NoteDao{"after", 3});
  PumpUntilDrained(bed);
  SaveFailures::OnFailed().Remove(subscription);

  const std::string loneLine = "Failed to save of type NoteDao with error CHECK constraint failed: Value < 100";
  const std::string actionLine =
      "Failed to save the test action (tables NoteDao) with error CHECK constraint failed: Value < 100";
  EXPECT_EQ(FailureOf(failed).first, loneLine);
  ASSERT_TRUE(action.IsCompleted());
  EXPECT_FALSE(action.GetResult());
  EXPECT_TRUE(after.GetResult());
  EXPECT_EQ(capture->Messages(Engine::LogType::Error), (std::vector<std::string>{loneLine, actionLine}));
  EXPECT_EQ(observed.order, (std::vector<std::string>{"notice: " + loneLine, "lone write", "notice: " + actionLine,
                                                      "undo", "action"}));
  EXPECT_TRUE(observed.AllOn(std::this_thread::get_id()));
  EXPECT_EQ(NotesInFile(bed.DbPath()), "after=3 ");
}

// Quitting runs the whole queue before the game ends, without another frame: every write is in
// the file and every caller has its outcome, on the main thread.
TEST(DatabaseWriter, QuittingDrainsTheQueueBeforeTheEnd) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  FramesRunFree free;
  Observed observed;
  std::vector<Engine::Task<bool>> writes;
  for (int i = 0; i < 25; ++i) {
    writes.push_back(db.InsertDataAsync(NoteDao{"note" + std::to_string(100 + i), i}));
    Watch(writes.back(), observed, std::to_string(i));
  }
  bed.StepFrames(1);  // the first is in the writer's hands when the game quits
  bed.Host().Loop().NotifyQuitting();

  EXPECT_EQ(db.QueuedRequestCount(), 0u);
  for (const auto& write : writes) ASSERT_TRUE(write.IsCompleted() && write.GetResult());
  EXPECT_EQ(observed.order.size(), 25u);
  EXPECT_EQ(observed.order.front(), "0");
  EXPECT_EQ(observed.order.back(), "24");
  EXPECT_TRUE(observed.AllOn(std::this_thread::get_id()));
  RawDatabase raw(bed.DbPath());
  EXPECT_EQ(raw.Scalar("select count(*) from NoteDao"), "25");
}

// Closing waits for the request the writer holds; its outcome and what is queued behind it
// are delivered once the connection is open again.
TEST(DatabaseWriter, ClosingLetsTheWriterFinishAndKeepsTheRest) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  FramesRunFree free;
  auto first = db.InsertDataAsync(NoteDao{"a", 1});
  auto second = db.InsertDataAsync(NoteDao{"b", 2});
  bed.StepFrames(1);  // the first is handed to the writer
  db.CloseConnection();
  EXPECT_EQ(NotesInFile(bed.DbPath()), "a=1 ");
  EXPECT_FALSE(first.IsCompleted());
  db.OpenConnection();
  PumpUntilDrained(bed);
  EXPECT_TRUE(first.GetResult());
  EXPECT_TRUE(second.GetResult());
  EXPECT_EQ(NotesInFile(bed.DbPath()), "a=1 b=2 ");
}
