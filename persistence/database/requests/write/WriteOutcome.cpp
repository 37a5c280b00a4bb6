#include "persistence/database/requests/write/WriteOutcome.hpp"

#include <mutex>

#include "persistence/database/SQLiteException.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database::Requests::Write {
namespace {

void RollbackQuietly(IDatabaseConnection& database) {
  try {
    database.Rollback();
  } catch (const std::exception& error) {
    // SQLite rolls a failed transaction back by itself in the cases where this can fail.
    Engine::Log::Warning(std::string("Rollback failed: ") + error.what());
  }
}

}  // namespace

WriteOutcome RunInTransaction(IDatabaseConnection& database, const std::function<void()>& writeRows) {
  WriteOutcome outcome;
  std::lock_guard lock(database.WriteLock());
  try {
    database.BeginTransaction();
    writeRows();
    database.Commit();
  } catch (const SQLiteException& error) {
    RollbackQuietly(database);
    outcome.error = error.what();
    outcome.busy = error.IsBusy();
    if (!outcome.busy) outcome.failure = std::current_exception();
  } catch (const std::exception& error) {
    RollbackQuietly(database);
    outcome.error = error.what();
    outcome.failure = std::current_exception();
  } catch (...) {
    RollbackQuietly(database);
    outcome.error = "an unknown error";
    outcome.failure = std::current_exception();
  }
  return outcome;
}

}  // namespace BrannicGames::Database::Requests::Write
