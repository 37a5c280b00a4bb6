/*
 * Drives a file request whose work throws and checks that the connection is closed before the work
 * and opened again after it. A fake connection records these calls as text in one list, and the
 * failing request adds its own entry there, so the order of the three can be read from that list.
 * The test calls Execute and then Deliver itself before it looks at the task.
 */
#include <gtest/gtest.h>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/requests/file/FileRequest.hpp"
#include "platform/log/Log.hpp"

using BrannicGames::Database::AggregateException;
using BrannicGames::Database::IDatabaseConnection;
using BrannicGames::Database::RowReader;
using BrannicGames::Database::SqlValue;
using BrannicGames::Database::TableSchema;

namespace {

// Records what a file request does to its connection.
class RecordingConnection final : public IDatabaseConnection {
 public:
  std::vector<std::string> calls;
  bool failOpen = false;

  const std::string& DBPath() const override { return path_; }
  std::mutex& WriteLock() override { return lock_; }
  void OpenConnection() override {
    calls.push_back("open");
    // The call is recorded before the throw, so a failed attempt to open still shows in calls.
    if (failOpen) throw std::runtime_error("cannot open");
  }
  void CloseConnection() override { calls.push_back("close"); }
  void BeginTransaction() override {}
  void Commit() override {}
  void Rollback() override {}
  bool HasOpenTransaction() const override { return false; }
  void EnsureTable(const TableSchema&) override {}
  void InsertOrReplace(const TableSchema&, const void*) override {}
  void DeleteByPrimaryKey(const TableSchema&, const void*) override {}
  void DeleteAll(const TableSchema&) override {}
  void Execute(const std::string&, const std::vector<SqlValue>&) override {}
  void Query(const std::string&, const std::vector<SqlValue>&, const TableSchema&,
             const std::function<void(const RowReader&)>&) override {}

 private:
  std::string path_ = "/nowhere/Data.db";
  std::mutex lock_;
};

class FailingFileRequest final : public BrannicGames::Database::Requests::File::FileRequest<bool> {
 public:
  explicit FailingFileRequest(IDatabaseConnection& connection) : FileRequest(connection) {}

 protected:
  bool RunOnFile(const std::string& path) override {
    // The cast holds because the test constructs this request only with a RecordingConnection.
    static_cast<RecordingConnection&>(database).calls.push_back("work on " + path);
    throw std::runtime_error("disk full");
  }
};

// Gives the message of the AggregateException that GetResult throws, or an empty string if it
// throws nothing. An exception of another type is not caught here and fails the test.
std::string FailureMessage(const Engine::Task<bool>& task) {
  try {
    task.GetResult();
  } catch (const AggregateException& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(FileRequest, AFailedOperationStillOpensTheConnectionAgain) {
  Engine::ScopedLogCapture capture;
  RecordingConnection connection;
  FailingFileRequest request(connection);
  request.Execute();
  request.Deliver();
  EXPECT_TRUE(request.IsCompleted());
  EXPECT_EQ(connection.calls, (std::vector<std::string>{"close", "work on /nowhere/Data.db", "open"}));
  EXPECT_EQ(FailureMessage(request.GetTask()), "Error while operating on the database as a file.");
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 1u);

  // Should opening fail as well, the request reports the first failure.
  connection.calls.clear();
  connection.failOpen = true;
  FailingFileRequest second(connection);
  second.Execute();
  second.Deliver();
  // The list was cleared before the second request, so this entry is that request's own attempt to
  // open, the one that threw.
  EXPECT_EQ(connection.calls.back(), "open");
  EXPECT_EQ(FailureMessage(second.GetTask()), "Error while operating on the database as a file.");
}
