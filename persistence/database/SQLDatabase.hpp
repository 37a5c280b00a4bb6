#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "persistence/database/IDatabase.hpp"
#include "persistence/database/IDatabaseConnection.hpp"
#include "persistence/database/RequestQueue.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace BrannicGames::Database {

// One SQLite database file: its connection and its request queue, run one request per frame
// on the main thread's frame loop (which must exist when the connection opens).
//
// The file is kept in write-ahead-log mode with synchronous FULL: a commit has reached the
// disk before a write reports itself complete, so it survives the process being killed and
// the device losing power, and an interrupted write is rolled back when the file is next
// opened. SQLite never waits for another connection's lock here: a request that finds the
// file busy runs again on later frames (see Requests::BusyRetry).
class SQLDatabase final : public IDatabase, private IDatabaseConnection {
 public:
  // When set, the request loop logs each request's debug text and SQLite's statement trace
  // goes to the engine's log. Written by the database provider's constructor.
  static inline std::atomic<bool> DebugMode{false};

  // Opens (and creates when missing) the file at the path; throws SQLiteException when it
  // cannot.
  SQLDatabase(std::string databaseName, std::string path);
  // The file databaseName + ".db" in the persistent-data folder.
  explicit SQLDatabase(std::string databaseName);
  ~SQLDatabase() override;
  SQLDatabase(const SQLDatabase&) = delete;
  SQLDatabase& operator=(const SQLDatabase&) = delete;

  void OpenConnection() override;
  void CloseConnection() override;
  void Dispose();

  // The open SQLite connection, or null while closed.
  sqlite3* Connection() const { return connection_; }
  const std::string& DBPath() const override { return dbPath_; }
  const std::string& DatabaseName() const { return databaseName_; }
  size_t QueuedRequestCount() const { return databaseRequests_.Count(); }

  void EnqueueRequest(std::shared_ptr<Requests::IDatabaseRequest> request) override;

  // Runs everything queued now, in order, without waiting for frames, including what the
  // requests that run queue themselves (a save's write after its read). Stops at a request that
  // finds the file busy, which keeps its place for the frames to come. Runs by itself when the
  // app loses the focus (a mobile app going to the background, where it may be killed without
  // another frame) and when it quits, so changes the game queued together (a card's level and
  // its price in credits) reach the file together.
  void FlushQueuedRequests();

 protected:
  IDatabaseConnection& RequestConnection() override { return *this; }

 private:
  Engine::Task<void> ProcessRequests(Engine::CancellationToken token);
  void RunNextRequest();
  void CloseTransactionLeftOpen();

  std::mutex& WriteLock() override { return writeLock_; }
  void BeginTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool HasOpenTransaction() const override;
  void EnsureTable(const TableSchema& schema) override;
  void InsertOrReplace(const TableSchema& schema, const void* record) override;
  void DeleteByPrimaryKey(const TableSchema& schema, const void* record) override;
  void DeleteAll(const TableSchema& schema) override;
  void Execute(const std::string& sql, const std::vector<SqlValue>& args) override;
  void Query(const std::string& sql, const std::vector<SqlValue>& args, const TableSchema& schema,
             const std::function<void(const RowReader&)>& onRow) override;

  sqlite3* RequireOpen() const;
  sqlite3_stmt* Prepared(const std::string& sql);
  void RunToDone(sqlite3_stmt* statement);
  [[noreturn]] void ThrowLastError(int resultCode) const;
  void FinalizeStatements();

  std::string databaseName_;
  std::string dbPath_;
  sqlite3* connection_ = nullptr;
  std::atomic<bool> isOpen_{false};
  std::optional<Engine::CancellationTokenSource> processRequestsCancellationTokenSource_;
  Engine::Task<void> requestLoop_;
  // Tables made or checked against the open file; those made inside a running transaction
  // wait in pendingTables_ until it commits.
  std::unordered_set<std::string> createdTables_;
  std::unordered_set<std::string> pendingTables_;
  RequestQueue databaseRequests_;
  std::mutex writeLock_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  // Expires with this object; see RunNextRequest.
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace BrannicGames::Database
