#include "persistence/database/SQLDatabase.hpp"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/SaveAction.hpp"
#include "persistence/database/TableConflict.hpp"
#include "persistence/database/exceptions/DatabaseClosedException.hpp"
#include "persistence/database/requests/write/BatchWriteRequest.hpp"
#include "persistence/database/tools/DatabaseTools.hpp"
#include "platform/async/Async.hpp"
#include "platform/async/Scheduler.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace BrannicGames::Database {
namespace {

// SQLite reports a file another connection holds locked as busy at once, without waiting:
// the requests run on the main thread, and a frame must never wait on a lock. A busy request
// keeps its place in the queue and runs again on later frames (see BusyRetry).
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

SQLDatabase::SQLDatabase(std::string databaseName, std::string path)
    : databaseName_(std::move(databaseName)), dbPath_(std::move(path)) {
  Tools::DatabaseTools::INSTANCED_DATABASES.Add(this);
  try {
    OpenConnection();
  } catch (...) {
    Tools::DatabaseTools::INSTANCED_DATABASES.Remove(this);
    throw;
  }
  Engine::Application::focusChanged().Add(Engine::HandlerKey::FromOwner(this), [this](bool hasFocus) {
    if (!hasFocus) FlushQueuedRequests();
  });
  Engine::Application::OnQuitting().Add(Engine::HandlerKey::FromOwner(this), [this] { FlushQueuedRequests(); });
}

SQLDatabase::SQLDatabase(std::string databaseName)
    : SQLDatabase(databaseName, (Engine::StoragePaths::PersistentDataPath() / (databaseName + ".db")).string()) {}

SQLDatabase::~SQLDatabase() {
  Engine::Application::focusChanged().RemoveAllOf(this);
  Engine::Application::OnQuitting().RemoveAllOf(this);
  Tools::DatabaseTools::INSTANCED_DATABASES.Remove(this);
  if (connection_) CloseConnection();
}

void SQLDatabase::Dispose() {
  if (connection_) CloseConnection();
}

void SQLDatabase::OpenConnection() {
  if (connection_) {
    Engine::Log::Warning("Can't open an already established connection with " + dbPath_);
    return;
  }
  if (!Engine::Scheduler::Current())
    throw std::logic_error("The database's request loop needs a running frame loop");

  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(dbPath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    sqlite3_close_v2(db);
    throw SQLiteException(result, message + " (" + dbPath_ + ")");
  }
  sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
  // The trace shows statement texts only (values are bound, never pasted), and only when
  // asked for, so stored data does not end up in logs.
  if (DebugMode) sqlite3_trace_v2(db, SQLITE_TRACE_STMT, TraceToLog, nullptr);
  try {
    ConfigureJournal(db, dbPath_);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }

  connection_ = db;
  // A file request may have replaced the file, so its tables are checked again.
  createdTables_.clear();
  pendingTables_.clear();
  processRequestsCancellationTokenSource_.emplace();
  isOpen_ = true;
  requestLoop_ = ProcessRequests(processRequestsCancellationTokenSource_->Token());
}

void SQLDatabase::CloseConnection() {
  if (!connection_) {
    Engine::Log::Warning("Can't close a null connection with " + dbPath_);
    return;
  }
  isOpen_ = false;
  FinalizeStatements();
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
  pendingTables_.clear();
  if (processRequestsCancellationTokenSource_) {
    auto source = std::move(*processRequestsCancellationTokenSource_);
    processRequestsCancellationTokenSource_.reset();
    source.Cancel();
    source.Dispose();
  }
}

void SQLDatabase::EnqueueRequest(std::shared_ptr<Requests::IDatabaseRequest> request) {
  if (!isOpen_) throw Exceptions::DatabaseClosedException();
  auto* write = dynamic_cast<Requests::Write::IWriteRequest*>(request.get());
  if (write && SaveAction::IsOpen()) {
    auto batch = SaveAction::BatchFor(this, [this] {
      auto made = std::make_shared<Requests::Write::BatchWriteRequest>(RequestConnection(), SaveAction::CurrentName());
      databaseRequests_.Enqueue(made);
      return made;
    });
    batch->Add(std::move(request), *write);
    return;
  }
  databaseRequests_.Enqueue(std::move(request));
}

// Runs one request per frame. The loop yields before its first request, so a loop started by
// a file request in the middle of another request never runs a second request in that frame.
// Closing the connection cancels the token; the loop then ends at its next turn without
// touching the database object, which may be gone by then.
Engine::Task<void> SQLDatabase::ProcessRequests(Engine::CancellationToken token) {
  for (;;) {
    co_await Engine::Async::NextFrame();
    if (token.IsCancellationRequested()) co_return;
    RunNextRequest();
  }
}

void SQLDatabase::FlushQueuedRequests() {
  std::weak_ptr<bool> alive = lifetime_;
  while (isOpen_) {
    auto request = databaseRequests_.Peek();
    if (!request) return;
    RunNextRequest();
    if (alive.expired()) return;
    if (databaseRequests_.Peek() == request) return;  // busy: the frames try it again
  }
}

void SQLDatabase::RunNextRequest() {
  auto request = databaseRequests_.Peek();
  if (!request) return;
  CloseTransactionLeftOpen();
  // Completing a request resumes its awaiters at once, and one of them may drop the last
  // owner of this object (a start-up migration stopped with its provider); then nothing of it
  // is touched any more.
  std::weak_ptr<bool> alive = lifetime_;
  request->Execute();
  if (alive.expired()) return;
  if (!request->IsCompleted()) return;  // met a busy database: run again on a later frame
  databaseRequests_.Remove(request);
  if (DebugMode) {
    std::string debugInfo = request->DebugInfo();
    if (!debugInfo.empty()) Engine::Log::Info(debugInfo);
  }
}

// No request leaves a transaction open; should one be open anyway, it is committed once, and
// rolled back when that fails, so the loop never spins on it.
void SQLDatabase::CloseTransactionLeftOpen() {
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

sqlite3* SQLDatabase::RequireOpen() const {
  if (!connection_) throw std::logic_error("The database " + dbPath_ + " is closed");
  return connection_;
}

void SQLDatabase::ThrowLastError(int resultCode) const {
  throw SQLiteException(resultCode, connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(resultCode));
}

sqlite3_stmt* SQLDatabase::Prepared(const std::string& sql) {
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

void SQLDatabase::FinalizeStatements() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
}

void SQLDatabase::RunToDone(sqlite3_stmt* statement) {
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (result != SQLITE_DONE) ThrowLastError(result);
}

void SQLDatabase::BeginTransaction() {
  sqlite3_stmt* statement = Prepared("begin transaction");
  StatementUse use(statement);
  RunToDone(statement);
}

void SQLDatabase::Commit() {
  sqlite3_stmt* statement = Prepared("commit");
  {
    StatementUse use(statement);
    RunToDone(statement);
  }
  createdTables_.merge(pendingTables_);
  pendingTables_.clear();
}

void SQLDatabase::Rollback() {
  pendingTables_.clear();
  if (!HasOpenTransaction()) return;
  sqlite3_stmt* statement = Prepared("rollback");
  StatementUse use(statement);
  RunToDone(statement);
}

bool SQLDatabase::HasOpenTransaction() const { return connection_ && sqlite3_get_autocommit(connection_) == 0; }

void SQLDatabase::EnsureTable(const TableSchema& schema) {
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

void SQLDatabase::InsertOrReplace(const TableSchema& schema, const void* record) {
  sqlite3_stmt* statement = Prepared(schema.InsertOrReplaceSql());
  StatementUse use(statement);
  const auto& columns = schema.Columns();
  for (size_t i = 0; i < columns.size(); ++i) columns[i].Access->Bind(statement, static_cast<int>(i) + 1, record);
  RunToDone(statement);
}

void SQLDatabase::DeleteByPrimaryKey(const TableSchema& schema, const void* record) {
  const ColumnInfo* key = schema.PrimaryKey();
  if (!key) throw std::logic_error("Cannot delete " + schema.Name() + ": it has no primary key");
  sqlite3_stmt* statement = Prepared(schema.DeleteByKeySql());
  StatementUse use(statement);
  key->Access->Bind(statement, 1, record);
  RunToDone(statement);
}

void SQLDatabase::DeleteAll(const TableSchema& schema) { Execute(schema.DeleteAllSql(), {}); }

void SQLDatabase::Execute(const std::string& sql, const std::vector<SqlValue>& args) {
  sqlite3_stmt* statement = Prepared(sql);
  StatementUse use(statement);
  BindArguments(statement, args);
  RunToDone(statement);
}

void SQLDatabase::Query(const std::string& sql, const std::vector<SqlValue>& args, const TableSchema& schema,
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
