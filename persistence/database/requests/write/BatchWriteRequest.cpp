#include "persistence/database/requests/write/BatchWriteRequest.hpp"

#include <mutex>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database::Requests::Write {
namespace {

std::string TableList(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (text.find(name) != std::string::npos) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

}  // namespace

void BatchWriteRequest::Execute() {
  if (!sealed_) return;  // the action is still queueing its rows
  std::exception_ptr failure;
  std::string error;
  bool busy = false;
  {
    std::lock_guard lock(database.WriteLock());
    try {
      database.BeginTransaction();
      for (const Entry& entry : writes_) entry.write->WriteRows();
      database.Commit();
    } catch (const SQLiteException& exception) {
      RollbackQuietly();
      if (exception.IsBusy() && busyRetry_.TryAgainLater()) return;
      busy = exception.IsBusy();
      error = exception.what();
      if (!busy) failure = std::current_exception();
    } catch (const std::exception& exception) {
      RollbackQuietly();
      error = exception.what();
      failure = std::current_exception();
    }
  }
  if (error.empty()) {
    CompleteAll(true, nullptr);
    Finish(true);
    return;
  }
  std::vector<std::string> tables;
  for (const Entry& entry : writes_) tables.push_back(entry.write->TableName());
  const std::string message =
      "Failed to save " + actionName_ + " (tables " + TableList(tables) + ") with error " + error;
  Engine::Log::Error(message);
  CompleteAll(false, failure ? std::make_exception_ptr(AggregateException(message, failure)) : nullptr);
  SaveFailures::Report(message);
  Finish(false);
}

void BatchWriteRequest::Finish(bool written) {
  auto listener = std::move(onFinished_);
  onFinished_ = nullptr;
  if (listener) listener(written);
  Succeed(written);
}

void BatchWriteRequest::CompleteAll(bool written, std::exception_ptr failure) {
  // A write's awaiter may queue more; the entries are taken out first so that cannot disturb
  // the walk.
  std::vector<Entry> entries = std::move(writes_);
  writes_.clear();
  for (const Entry& entry : entries) entry.write->CompleteInBatch(written, failure);
}

void BatchWriteRequest::RollbackQuietly() {
  try {
    database.Rollback();
  } catch (const std::exception& exception) {
    Engine::Log::Warning(std::string("Rollback failed: ") + exception.what());
  }
}

}  // namespace BrannicGames::Database::Requests::Write
