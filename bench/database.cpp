#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/database/SQLDatabase.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"

// The cost of one write and one read through the database's queue (enqueue, the frame that runs
// it, the transaction), each beside the same statement run straight on SQLite with the same
// journal settings and a statement kept prepared, the best the plain API can do.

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
    for (int i = 0; i < TableRows; ++i) rows.push_back({i, "row " + std::to_string(i), i * 0.5});
    database.InsertData(rows);
    Step();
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

void BM_QueuedInsertOrReplace(benchmark::State& state) {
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
// inserts queued at once, then frames stepped until the queue is empty, while another
// connection holds the file's write lock for the first LockedFrames frames. Each frame is
// timed on the wall clock (what makes a frame late, sleeping in a lock wait included) and on
// the thread's CPU clock. The counters are the largest and the mean frame over all iterations,
// and the largest of the frames run while the lock was held.
constexpr int BurstWrites = 200;
constexpr int LockedFrames = 4;

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_FrameTimeDuringABurstOfWritesWithTheFileLocked(benchmark::State& state) {
  Queued queued;
  sqlite3* other = nullptr;
  Check(sqlite3_open_v2(queued.folder.File("Queued.db").c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), other);
  double maxWall = 0.0, sumWall = 0.0, maxCpu = 0.0, sumCpu = 0.0, maxLockedWall = 0.0;
  std::int64_t frames = 0;
  int i = 0;
  for (auto _ : state) {
    std::vector<Engine::Task<bool>> writes;
    for (int n = 0; n < BurstWrites; ++n, ++i)
      writes.push_back(queued.database.InsertDataAsync(BenchDao{i % TableRows, "burst", i * 1.0}));
    Check(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), other);
    for (int frame = 0; queued.database.QueuedRequestCount() > 0; ++frame) {
      if (frame == LockedFrames) Check(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), other);
      const auto wallStart = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuSeconds();
      queued.Step();
      const double cpu = ThreadCpuSeconds() - cpuStart;
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
      maxWall = std::max(maxWall, wall);
      if (frame < LockedFrames) maxLockedWall = std::max(maxLockedWall, wall);
      maxCpu = std::max(maxCpu, cpu);
      sumWall += wall;
      sumCpu += cpu;
      ++frames;
    }
    if (sqlite3_get_autocommit(other) == 0) Check(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), other);
    for (const auto& write : writes)
      if (!write.IsCompleted() || !write.GetResult()) state.SkipWithError("a write of the burst was not written");
  }
  sqlite3_close_v2(other);
  const double framesRun = static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["max_frame_ms"] = maxWall * 1e3;
  state.counters["mean_frame_ms"] = sumWall / framesRun * 1e3;
  state.counters["max_locked_frame_ms"] = maxLockedWall * 1e3;
  state.counters["max_frame_cpu_ms"] = maxCpu * 1e3;
  state.counters["mean_frame_cpu_ms"] = sumCpu / framesRun * 1e3;
  state.counters["frames"] = framesRun;
}
BENCHMARK(BM_FrameTimeDuringABurstOfWritesWithTheFileLocked)->Iterations(3)->Unit(benchmark::kMillisecond);

// What a frame with nothing queued costs: the share of the queued figures that is the frame.
void BM_EmptyFrame(benchmark::State& state) {
  Queued queued;
  for (auto _ : state) queued.Step();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
