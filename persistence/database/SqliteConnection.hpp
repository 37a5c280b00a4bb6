#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "persistence/database/IDatabaseConnection.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace BrannicGames::Database {

// The SQLite connection of one database file, with its prepared statements and the tables it
// has made or checked: what the queued requests run on.
//
// One thread uses it at a time: the database's writer thread while it runs a request, the main
// thread (opening and closing it) only while the writer holds no request. The hand-over between
// them goes through the writer's lock, so nothing here locks for itself.
//
// The file is kept in write-ahead-log mode with synchronous FULL: a commit has reached the disk
// when Commit returns, so it survives the process being killed and the device losing power, and
// an interrupted write is rolled back when the file is next opened. SQLite never waits for
// another connection's lock here: a statement that finds the file busy fails at once with the
// busy error (see Requests::BusyRetry).
class SqliteConnection final : public IDatabaseConnection {
 public:
  // When set, SQLite's statement trace goes to the engine's log.
  explicit SqliteConnection(std::string path, const std::atomic<bool>& traceStatements);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // The open SQLite handle, or null while closed.
  sqlite3* Handle() const { return handle_.load(); }
  bool IsOpen() const { return Handle() != nullptr; }

  const std::string& DBPath() const override { return path_; }
  std::mutex& WriteLock() override { return writeLock_; }
  // Opens (and creates when missing) the file; throws SQLiteException when it cannot. Does
  // nothing when open.
  void OpenConnection() override;
  // Does nothing when closed.
  void CloseConnection() override;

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

  // No request leaves a transaction open; should one be open anyway, it is committed once, and
  // rolled back when that fails, so the queue never spins on it.
  void CloseTransactionLeftOpen();

 private:
  sqlite3* RequireOpen() const;
  sqlite3_stmt* Prepared(const std::string& sql);
  void RunToDone(sqlite3_stmt* statement);
  [[noreturn]] void ThrowLastError(int resultCode) const;
  void FinalizeStatements();

  std::string path_;
  const std::atomic<bool>& traceStatements_;
  // Atomic only so that a look at whether it is open is never a data race; every use of the
  // connection itself is handed over through the writer's lock.
  std::atomic<sqlite3*> handle_{nullptr};
  // Tables made or checked against the open file; those made inside a running transaction
  // wait in pendingTables_ until it commits.
  std::unordered_set<std::string> createdTables_;
  std::unordered_set<std::string> pendingTables_;
  std::mutex writeLock_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace BrannicGames::Database
