#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "persistence/database/RowReader.hpp"
#include "persistence/database/SqlValue.hpp"
#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Database {

// What a queued request runs on: the open SQLite connection of one database file. Every
// method throws SQLiteException when SQLite reports an error.
class IDatabaseConnection {
 public:
  virtual ~IDatabaseConnection() = default;

  virtual const std::string& DBPath() const = 0;
  // Held by a write for its whole transaction.
  virtual std::mutex& WriteLock() = 0;

  virtual void OpenConnection() = 0;
  virtual void CloseConnection() = 0;

  virtual void BeginTransaction() = 0;
  virtual void Commit() = 0;
  // Rolls back the open transaction; does nothing when none is open.
  virtual void Rollback() = 0;
  virtual bool HasOpenTransaction() const = 0;

  // Creates the record class's table, or adds the columns it lacks, once per database object.
  // Throws TableConflictException, naming the table and the conflict, for a table of the
  // class's name that cannot store it (see FindTableConflict).
  // Inside a transaction the table only counts as made once the transaction commits.
  virtual void EnsureTable(const TableSchema& schema) = 0;
  virtual void InsertOrReplace(const TableSchema& schema, const void* record) = 0;
  // Throws std::logic_error for a class without a primary key.
  virtual void DeleteByPrimaryKey(const TableSchema& schema, const void* record) = 0;
  virtual void DeleteAll(const TableSchema& schema) = 0;
  // Runs one statement; a text holding a second statement is refused rather than cut short.
  virtual void Execute(const std::string& sql, const std::vector<SqlValue>& args) = 0;
  virtual void Query(const std::string& sql, const std::vector<SqlValue>& args, const TableSchema& schema,
                     const std::function<void(const RowReader&)>& onRow) = 0;
};

}  // namespace BrannicGames::Database
