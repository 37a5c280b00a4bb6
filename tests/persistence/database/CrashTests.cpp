/*
 * Kills a writing process with SIGKILL and checks that the writes it had reported complete are
 * still in the database file. In each round the test forks a child that queues batches of rows and
 * sends the number of a finished batch through a pipe. The parent counts those numbers, kills the
 * child at a random count and then reads the file over a separate connection. The rounds share one
 * file and one growing set of seen batches, so a later round also checks what earlier rounds
 * wrote.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <set>

#include "persistence/database/SQLDatabase.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

using BrannicGames::Database::SchemaBuilder;
using BrannicGames::Database::SQLDatabase;
using BrannicGames::Database::TableSchema;

namespace {

struct EarnedDao {
  std::int32_t Id = 0;
  std::int32_t Batch = 0;
  std::vector<std::uint8_t> Payload;

  static const TableSchema& Schema() {
    static const TableSchema schema = SchemaBuilder<EarnedDao>("EarnedDao")
                                          .PrimaryKey("Id", &EarnedDao::Id)
                                          .Column("Batch", &EarnedDao::Batch)
                                          .Column("Payload", &EarnedDao::Payload)
                                          .Build();
    return schema;
  }
};

constexpr int RowsPerWrite = 4;

// The number is four bytes, and a pipe takes so small a write whole or not at all. The exit code 3
// ends the child without a signal, which the parent's status check turns into a test failure.
void Report(int fd, std::int32_t batch) {
  ssize_t written = ::write(fd, &batch, sizeof batch);
  if (written != sizeof batch) ::_exit(3);
}

// The child: queues one write of several rows per frame and reports each write that has
// completed, until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, std::int32_t firstBatch, int reportFd) {
  Engine::Log::SetStderrEnabled(false);
  Vantorel::Testing::EngineHost host;
  SQLDatabase database("Data", path);
  std::vector<Engine::Task<bool>> pending;
  // Rounds start a million apart and a round uses at most 100,000 numbers, so batches and row ids
  // never collide in the shared file: batch 1,000,002 gets the ids 4,000,008 to 4,000,011.
  for (std::int32_t batch = firstBatch; batch < firstBatch + 100000; ++batch) {
    std::vector<EarnedDao> rows;
    for (int i = 0; i < RowsPerWrite; ++i)
      rows.push_back({batch * RowsPerWrite + i, batch, std::vector<std::uint8_t>(2048, static_cast<std::uint8_t>(i))});
    auto write = database.InsertDataAsync(std::move(rows));
    // Only a write that completed with true is reported, so a failed one never enters the parent's
    // set.
    write.ContinueWith([write, reportFd, batch] {
      if (write.IsCompletedSuccessfully() && write.GetResult()) Report(reportFd, batch);
    });
    host.StepFrame();
  }
  ::_exit(0);
}

}  // namespace

TEST(DatabaseCrash, EveryWriteSeenCompleteSurvivesAKill) {
  Vantorel::Testing::TempFolder folder;
  const std::string path = folder / "Data.db";
  std::mt19937 random(std::random_device{}());
  std::set<std::int32_t> seen;

  for (int round = 0; round < 5; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const std::int32_t firstBatch = round * 1'000'000;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      WriteUntilKilled(path, firstBatch, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    // At least 3 reports in each of 5 rounds give the 15 distinct batches that the last check asks
    // for.
    const int killAfter = std::uniform_int_distribution<int>(3, 60)(random);
    int reported = 0;
    std::int32_t batch = 0;
    // The loop goes on after the kill to collect the numbers still in the pipe. It ends when the
    // last write end closes, which is why the parent has to close its own copy first.
    while (::read(pipeFds[0], &batch, sizeof batch) == sizeof batch) {
      seen.insert(batch);
      if (++reported == killAfter) ::kill(child, SIGKILL);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;

    Vantorel::Testing::Persistence::RawDatabase raw(path);
    ASSERT_EQ(raw.Scalar("pragma integrity_check"), "ok") << "round " << round;
    std::set<std::int32_t> stored;
    for (const auto& row : raw.Rows("select Batch, count(*) from EarnedDao group by Batch")) {
      // A write is all of its rows or none of them.
      EXPECT_EQ(row[1], std::to_string(RowsPerWrite)) << "batch " << row[0];
      stored.insert(std::stoi(row[0]));
    }
    // The check goes one way only: a batch may be stored but unreported, when the kill fell
    // between its commit and its report.
    for (std::int32_t done : seen) EXPECT_TRUE(stored.contains(done)) << "batch " << done << " was reported written";
  }
  EXPECT_GE(seen.size(), 15u);
}
