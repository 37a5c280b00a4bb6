#include "persistence/database/SqliteConnection.hpp"

#include <sqlite3.h>

#include <stdexcept>

#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/TableConflict.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database {
namespace {

// SQLite reports a file another connection holds locked as busy at once, without waiting: the
// request at the head of the queue is then handed back to the frame loop, which tries it again
// on later frames (see BusyRetry) and gives it up after a bound of real time; a lock wait here
// would hold up the writer, and every request behind it, for an unbounded time.
constexpr int BusyTimeoutMilliseconds = 0;
// Statements are kept prepared; past this many distinct texts the cache starts over.
constexpr size_t MaxCachedStatements = 64;

int TraceToLog(unsigned type, void*, void*, void* text) {
  if (type == SQLITE_TRACE_STMT && text) Engine::Log::Info(std::string("SQLite: ") + static_cast<const char*>(text));
  return 0;
}

// Resets a statement after use, so that a cached statement holds no lock and no binding
// points at memory that is about to go away.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

void BindArguments(sqlite3_stmt* statement, const std::vector<SqlValue>& args) {
  int expected = sqlite3_bind_parameter_count(statement);
  if (static_cast<size_t>(expected) != args.size())
    throw std::invalid_argument("The statement takes " + std::to_string(expected) + " arguments, but " +
                                std::to_string(args.size()) + " were given");
  for (size_t i = 0; i < args.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const auto& value = args[i].Value();
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const auto* blob = std::get_if<SqlValue::Blob>(&value)) {
      if (blob->empty()) {
        sqlite3_bind_zeroblob(statement, index, 0);
      } else {
        sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
      }
    } else {
      sqlite3_bind_null(statement, index);
    }
  }
}

bool IsOnlySeparators(const char* text) {
  for (; text && *text; ++text)
    if (*text != ';' && *text != ' ' && *text != '\n' && *text != '\r' && *text != '\t') return false;
  return true;
}

void ThrowError(sqlite3* db, int result, const std::string& path) {
  throw SQLiteException(result, std::string(sqlite3_errmsg(db)) + " (" + path + ")");
}

// Write-ahead logging with synchronous FULL: a commit is on the disk before the write reports
// itself complete, and it costs one flush of the log per write.
void ConfigureJournal(sqlite3* db, const std::string& path) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
  if (result != SQLITE_OK) ThrowError(db, result, path);
  result = sqlite3_step(statement);
  const unsigned char* text = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
  std::string mode = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(statement);
  if (result != SQLITE_ROW) ThrowError(db, result, path);
  // Where the file system cannot share the log's index, SQLite keeps its rollback journal,
  // which is as safe, only slower.
  if (mode != "wal") Engine::Log::Warning("The database " + path + " keeps the journal mode " + mode);
  result = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) ThrowError(db, result, path);
}

}  // namespace

SqliteConnection::SqliteConnection(std::string path, const std::atomic<bool>& traceStatements)
    : path_(std::move(path)), traceStatements_(traceStatements) {}

SqliteConnection::~SqliteConnection() { CloseConnection(); }

void SqliteConnection::OpenConnection() {
  if (IsOpen()) return;
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    sqlite3_close_v2(db);
    throw SQLiteException(result, message + " (" + path_ + ")");
  }
  sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
  // The trace shows statement texts only (values are bound, never pasted), and only when
  // asked for, so stored data does not end up in logs.
  if (traceStatements_) sqlite3_trace_v2(db, SQLITE_TRACE_STMT, TraceToLog, nullptr);
  try {
    ConfigureJournal(db, path_);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  // A file request may have replaced the file, so its tables are checked again.
  createdTables_.clear();
  pendingTables_.clear();
  handle_ = db;
}

void SqliteConnection::CloseConnection() {
  sqlite3* db = handle_.exchange(nullptr);
  if (!db) return;
  FinalizeStatements();
  sqlite3_close_v2(db);
  pendingTables_.clear();
}

void SqliteConnection::CloseTransactionLeftOpen() {
  if (!HasOpenTransaction()) return;
  try {
    Commit();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("Failed to commit a transaction left open, rolling it back: ") + error.what());
    try {
      Rollback();
    } catch (const std::exception& rollbackError) {
      Engine::Log::Error(std::string("Rollback failed: ") + rollbackError.what());
    }
  }
}

sqlite3* SqliteConnection::RequireOpen() const {
  sqlite3* db = Handle();
  if (!db) throw std::logic_error("The database " + path_ + " is closed");
  return db;
}

void SqliteConnection::ThrowLastError(int resultCode) const {
  sqlite3* db = Handle();
  throw SQLiteException(resultCode, db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode));
}

sqlite3_stmt* SqliteConnection::Prepared(const std::string& sql) {
  sqlite3* db = RequireOpen();
  if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  int result = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                                  &statement, &tail);
  if (result != SQLITE_OK) ThrowLastError(result);
  if (!statement) throw std::invalid_argument("The query holds no statement: " + sql);
  if (!IsOnlySeparators(tail)) {
    sqlite3_finalize(statement);
    throw std::invalid_argument("The query holds more than one statement: " + sql);
  }
  if (statements_.size() >= MaxCachedStatements) FinalizeStatements();
  statements_.emplace(sql, statement);
  return statement;
}

void SqliteConnection::FinalizeStatements() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
}

void SqliteConnection::RunToDone(sqlite3_stmt* statement) {
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (result != SQLITE_DONE) ThrowLastError(result);
}

void SqliteConnection::BeginTransaction() {
  sqlite3_stmt* statement = Prepared("begin transaction");
  StatementUse use(statement);
  RunToDone(statement);
}

void SqliteConnection::Commit() {
  sqlite3_stmt* statement = Prepared("commit");
  {
    StatementUse use(statement);
    RunToDone(statement);
  }
  createdTables_.merge(pendingTables_);
  pendingTables_.clear();
}

void SqliteConnection::Rollback() {
  pendingTables_.clear();
  if (!HasOpenTransaction()) return;
  sqlite3_stmt* statement = Prepared("rollback");
  StatementUse use(statement);
  RunToDone(statement);
}

bool SqliteConnection::HasOpenTransaction() const {
  sqlite3* db = Handle();
  return db && sqlite3_get_autocommit(db) == 0;
}

void SqliteConnection::EnsureTable(const TableSchema& schema) {
  const std::string& name = schema.Name();
  if (createdTables_.contains(name) || pendingTables_.contains(name)) return;

  std::vector<StoredColumn> existing;
  {
    sqlite3_stmt* statement = Prepared("pragma table_info(\"" + name + "\")");
    StatementUse use(statement);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      existing.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), type ? type : "",
                          sqlite3_column_int(statement, 5)});
    }
    if (result != SQLITE_DONE) ThrowLastError(result);
  }
  if (existing.empty()) {
    Execute(schema.CreateTableSql(), {});
  } else {
    // Checked before any column is added, so a table that cannot store the class is left as
    // it is, and the failure names the conflict rather than a statement SQLite refused.
    if (auto conflict = FindTableConflict(schema, existing)) throw TableConflictException(*conflict);
    for (const auto& column : schema.Columns()) {
      bool present = false;
      for (const auto& have : existing) present = present || EqualsIgnoringAsciiCase(have.Name, column.Name);
      if (!present) Execute(schema.AddColumnSql(column), {});
    }
  }
  if (HasOpenTransaction()) {
    pendingTables_.insert(name);
  } else {
    createdTables_.insert(name);
  }
}

void SqliteConnection::InsertOrReplace(const TableSchema& schema, const void* record) {
  sqlite3_stmt* statement = Prepared(schema.InsertOrReplaceSql());
  StatementUse use(statement);
  const auto& columns = schema.Columns();
  for (size_t i = 0; i < columns.size(); ++i) columns[i].Access->Bind(statement, static_cast<int>(i) + 1, record);
  RunToDone(statement);
}

void SqliteConnection::DeleteByPrimaryKey(const TableSchema& schema, const void* record) {
  const ColumnInfo* key = schema.PrimaryKey();
  if (!key) throw std::logic_error("Cannot delete " + schema.Name() + ": it has no primary key");
  sqlite3_stmt* statement = Prepared(schema.DeleteByKeySql());
  StatementUse use(statement);
  key->Access->Bind(statement, 1, record);
  RunToDone(statement);
}

void SqliteConnection::DeleteAll(const TableSchema& schema) { Execute(schema.DeleteAllSql(), {}); }

void SqliteConnection::Execute(const std::string& sql, const std::vector<SqlValue>& args) {
  sqlite3_stmt* statement = Prepared(sql);
  StatementUse use(statement);
  BindArguments(statement, args);
  RunToDone(statement);
}

void SqliteConnection::Query(const std::string& sql, const std::vector<SqlValue>& args, const TableSchema& schema,
                        const std::function<void(const RowReader&)>& onRow) {
  sqlite3_stmt* statement = Prepared(sql);
  StatementUse use(statement);
  BindArguments(statement, args);
  RowReader reader(statement, schema);
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) onRow(reader);
  if (result != SQLITE_DONE) ThrowLastError(result);
}

}  // namespace BrannicGames::Database
