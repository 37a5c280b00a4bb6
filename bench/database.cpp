#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "persistence/database/SQLDatabase.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"

// The cost of one write and one read through the database's queue (enqueue, the frame that hands
// it to the writer thread, the transaction there, the hand-over of its outcome), each beside the
// same statement run straight on SQLite with the same journal settings and a statement kept
// prepared, the best the plain API can do. For these round trips the frame waits for the writer
// (as the tests' frames do); the burst benchmarks below run the frames as the game does.

namespace {

using BrannicGames::Database::SchemaBuilder;
using BrannicGames::Database::SQLDatabase;
using BrannicGames::Database::TableSchema;

struct BenchDao {
  std::int32_t Id = 0;
  std::string Name;
  double Score = 0.0;

  static const TableSchema& Schema() {
    static const TableSchema schema = SchemaBuilder<BenchDao>("BenchDao")
                                          .PrimaryKey("Id", &BenchDao::Id)
                                          .Column("Name", &BenchDao::Name)
                                          .Column("Score", &BenchDao::Score)
                                          .Build();
    return schema;
  }
};

constexpr int TableRows = 1000;
constexpr double FrameSeconds = 1.0 / 60.0;

class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The game's connection with its frame loop, and a table of TableRows rows.
struct Queued {
  Queued() : loop(clock), database("Bench", folder.File("Queued.db")) {
    std::vector<BenchDao> rows;
    rows.reserve(TableRows);
    for (int i = 0; i < TableRows; ++i) rows.push_back({i, "row " + std::to_string(i), i * 0.5});
    database.InsertData(rows);
    // Written before the first iteration, however the queue paces itself.
    database.FlushQueuedRequests();
  }
  void Step() {
    clock.Advance(FrameSeconds);
    loop.Step(FrameSeconds);
  }

  Folder folder;
  Engine::ManualClock clock;
  Engine::FrameLoop loop;
  SQLDatabase database;
};

void Check(int result, sqlite3* db) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// A plain connection with the same settings, on its own file with the same table.
struct Raw {
  Raw() {
    Check(sqlite3_open_v2(folder.File("Raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db);
    sqlite3_busy_timeout(db, 0);
    Check(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, BenchDao::Schema().CreateTableSql().c_str(), nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, "begin transaction", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = Prepare(BenchDao::Schema().InsertOrReplaceSql());
    for (int i = 0; i < TableRows; ++i) Insert(insert, i, "row " + std::to_string(i), i * 0.5);
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr), db);
  }
  ~Raw() { sqlite3_close_v2(db); }

  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), db);
    return statement;
  }
  void Insert(sqlite3_stmt* insert, int id, const std::string& name, double score) {
    sqlite3_bind_int64(insert, 1, id);
    sqlite3_bind_text(insert, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_double(insert, 3, score);
    Check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }

  Folder folder;
  sqlite3* db = nullptr;
};

// While it lives, a frame waits for the writer and delivers in the same frame.
struct RoundTrip {
  RoundTrip() { SQLDatabase::FramesWaitForTheWriter = true; }
  ~RoundTrip() { SQLDatabase::FramesWaitForTheWriter = false; }
};

void BM_QueuedInsertOrReplace(benchmark::State& state) {
  RoundTrip roundTrip;
  Queued queued;
  int i = 0;
  for (auto _ : state) {
    auto write = queued.database.InsertDataAsync(BenchDao{i % TableRows, "changed", i * 1.0});
    queued.Step();
    if (!write.IsCompleted() || !write.GetResult()) state.SkipWithError("the write did not complete in its frame");
    ++i;
  }
}
BENCHMARK(BM_QueuedInsertOrReplace);

void BM_RawInsertOrReplace(benchmark::State& state) {
  Raw raw;
  sqlite3_stmt* begin = raw.Prepare("begin transaction");
  sqlite3_stmt* commit = raw.Prepare("commit");
  sqlite3_stmt* insert = raw.Prepare(BenchDao::Schema().InsertOrReplaceSql());
  const std::string name = "changed";
  int i = 0;
  for (auto _ : state) {
    Check(sqlite3_step(begin), raw.db);
    sqlite3_reset(begin);
    raw.Insert(insert, i % TableRows, name, i * 1.0);
    Check(sqlite3_step(commit), raw.db);
    sqlite3_reset(commit);
    ++i;
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(commit);
  sqlite3_finalize(insert);
}
BENCHMARK(BM_RawInsertOrReplace);

const char* const ReadById = "SELECT * FROM BenchDao WHERE Id = ?";

void BM_QueuedRead(benchmark::State& state) {
  RoundTrip roundTrip;
  Queued queued;
  int i = 0;
  for (auto _ : state) {
    auto read = queued.database.ReadQuery<BenchDao>(ReadById, "", {i % TableRows});
    queued.Step();
    if (!read.IsCompleted() || read.GetResult().size() != 1) state.SkipWithError("the read did not complete in its frame");
    ++i;
  }
}
BENCHMARK(BM_QueuedRead);

void BM_RawRead(benchmark::State& state) {
  Raw raw;
  sqlite3_stmt* select = raw.Prepare(ReadById);
  int i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(select, 1, i % TableRows);
    std::vector<BenchDao> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
      BenchDao row;
      row.Id = sqlite3_column_int(select, 0);
      row.Name = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
      row.Score = sqlite3_column_double(select, 2);
      rows.push_back(std::move(row));
    }
    sqlite3_reset(select);
    if (rows.size() != 1) state.SkipWithError("the read found no row");
    benchmark::DoNotOptimize(rows);
    ++i;
  }
  sqlite3_finalize(select);
}
BENCHMARK(BM_RawRead);

// A frame's cost on the main thread while the queue works through a burst of writes: 200
// inserts queued at once, then frames stepped until the queue is empty. The frames are paced as
// the game paces them, 60 a second on the wall clock, and each is timed on the wall clock (what
// makes a frame late, waiting for the disk or a lock included) and on the thread's CPU clock.
// The counters are the largest and the mean frame over all iterations, the frames a burst took
// and how long it took to drain.
constexpr int BurstWrites = 200;

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct BurstFigures {
  double maxWall = 0.0, sumWall = 0.0, maxCpu = 0.0, sumCpu = 0.0, maxFirstFramesWall = 0.0, drainSeconds = 0.0;
  std::int64_t frames = 0;
  int bursts = 0;

  void Report(benchmark::State& state, const char* firstFramesName) const {
    const double framesRun = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["max_frame_ms"] = maxWall * 1e3;
    state.counters["mean_frame_ms"] = sumWall / framesRun * 1e3;
    if (firstFramesName) state.counters[firstFramesName] = maxFirstFramesWall * 1e3;
    state.counters["max_frame_cpu_ms"] = maxCpu * 1e3;
    state.counters["mean_frame_cpu_ms"] = sumCpu / framesRun * 1e3;
    state.counters["frames_per_burst"] = framesRun / std::max(bursts, 1);
    state.counters["drain_ms"] = drainSeconds / std::max(bursts, 1) * 1e3;
  }
};

// Queues the burst and steps paced frames until the queue is empty; onFrame(frame) runs before
// each frame. False when a write of the burst was not written.
template <class OnFrame>
bool RunBurst(Queued& queued, int& counter, BurstFigures& figures, int firstFrames, OnFrame onFrame) {
  using Clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds));
  std::vector<Engine::Task<bool>> writes;
  for (int n = 0; n < BurstWrites; ++n, ++counter)
    writes.push_back(queued.database.InsertDataAsync(BenchDao{counter % TableRows, "burst", counter * 1.0}));
  const auto burstStart = Clock::now();
  auto nextFrame = burstStart;
  for (int frame = 0; queued.database.QueuedRequestCount() > 0; ++frame) {
    onFrame(frame);
    const auto wallStart = Clock::now();
    const double cpuStart = ThreadCpuSeconds();
    queued.Step();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const auto wallEnd = Clock::now();
    const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    figures.maxWall = std::max(figures.maxWall, wall);
    if (frame < firstFrames) figures.maxFirstFramesWall = std::max(figures.maxFirstFramesWall, wall);
    figures.maxCpu = std::max(figures.maxCpu, cpu);
    figures.sumWall += wall;
    figures.sumCpu += cpu;
    ++figures.frames;
    nextFrame += frameLength;
    if (nextFrame > wallEnd) {
      std::this_thread::sleep_until(nextFrame);
    } else {
      nextFrame = wallEnd;  // a late frame: the next starts at once, as in the game's loop
    }
  }
  figures.drainSeconds += std::chrono::duration<double>(Clock::now() - burstStart).count();
  ++figures.bursts;
  for (const auto& write : writes)
    if (!write.IsCompleted() || !write.GetResult()) return false;
  return true;
}

// Another connection holds the file's write lock for the first LockedFrames frames of each
// burst; max_locked_frame_ms is the largest of those frames.
constexpr int LockedFrames = 4;

void BM_FrameTimeDuringABurstOfWritesWithTheFileLocked(benchmark::State& state) {
  Queued queued;
  sqlite3* other = nullptr;
  Check(sqlite3_open_v2(queued.folder.File("Queued.db").c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), other);
  BurstFigures figures;
  int i = 0;
  for (auto _ : state) {
    Check(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), other);
    bool written = RunBurst(queued, i, figures, LockedFrames, [&](int frame) {
      if (frame == LockedFrames) Check(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), other);
    });
    if (sqlite3_get_autocommit(other) == 0) Check(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), other);
    if (!written) state.SkipWithError("a write of the burst was not written");
  }
  sqlite3_close_v2(other);
  figures.Report(state, "max_locked_frame_ms");
}
BENCHMARK(BM_FrameTimeDuringABurstOfWritesWithTheFileLocked)->Iterations(2)->Unit(benchmark::kMillisecond);

// Another process keeps the disk busy flushing: a shell loop writing 8 MiB beside the database
// and flushing it (dd conv=fsync), in a process group of its own so that it ends with the
// benchmark.
class DiskFlusher {
 public:
  explicit DiskFlusher(const std::string& file) {
    const std::string script =
        "while :; do dd if=/dev/zero of='" + file + "' bs=1M count=8 conv=fsync status=none; done";
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    const int result =
        ::posix_spawnp(&pid_, "sh", nullptr, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) throw std::runtime_error("cannot start the disk flusher");
    // Let it reach the disk before the first burst.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ~DiskFlusher() {
    ::kill(-pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  DiskFlusher(const DiskFlusher&) = delete;
  DiskFlusher& operator=(const DiskFlusher&) = delete;

 private:
  pid_t pid_ = 0;
};

void BM_FrameTimeDuringABurstOfWritesWithTheDiskBusy(benchmark::State& state) {
  Queued queued;
  DiskFlusher flusher(queued.folder.File("busy.bin"));
  BurstFigures figures;
  int i = 0;
  for (auto _ : state)
    if (!RunBurst(queued, i, figures, 0, [](int) {})) state.SkipWithError("a write of the burst was not written");
  figures.Report(state, nullptr);
}
BENCHMARK(BM_FrameTimeDuringABurstOfWritesWithTheDiskBusy)->Iterations(2)->Unit(benchmark::kMillisecond);

// What a frame with nothing queued costs: the share of the queued figures that is the frame.
void BM_EmptyFrame(benchmark::State& state) {
  Queued queued;
  for (auto _ : state) queued.Step();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
