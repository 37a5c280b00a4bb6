#pragma once

#include <mutex>
#include <string>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "persistence/database/requests/BusyRetry.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"
#include "persistence/database/requests/write/IWriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

std::string FormatWriteError(const std::string& errorTemplate, const std::string& typeName, const std::string& message);

// A write in its own transaction: all of it is committed, or none of it.
// Result: true when written; false when the database stayed busy until BusyRetry gave up.
// A busy database is another connection holding the lock: the transaction is rolled back and
// the request stays at the head of the queue to run again on a later frame, so the player's
// data is neither dropped nor half written, and later writes cannot overtake it.
// Queued while a SaveAction is open, the write joins that action's batch instead and shares
// its transaction (see BatchWriteRequest).
template <RecordClass T>
class WriteRequest : public DatabaseRequest<bool>, public IWriteRequest {
 public:
  void Execute() override {
    std::exception_ptr failure;
    std::string message;
    {
      std::lock_guard lock(database.WriteLock());
      try {
        database.BeginTransaction();
        WriteRows();
        database.Commit();
      } catch (const SQLiteException& error) {
        RollbackQuietly();
        if (error.IsBusy() && busyRetry_.TryAgainLater()) return;
        message = FormatWriteError(errorTemplate, T::Schema().Name(), error.what());
        if (!error.IsBusy()) failure = std::current_exception();
      } catch (const std::exception& error) {
        RollbackQuietly();
        message = FormatWriteError(errorTemplate, T::Schema().Name(), error.what());
        failure = std::current_exception();
      }
    }
    if (message.empty()) {
      Succeed(true);
      return;
    }
    Engine::Log::Error(message);
    SaveFailures::Report(message);
    if (failure) {
      Fail(std::make_exception_ptr(AggregateException(message, failure)));
    } else {
      Succeed(false);
    }
  }

  const std::string& TableName() const override { return T::Schema().Name(); }
  void WriteRows() override {
    database.EnsureTable(T::Schema());
    TransactionBody();
  }
  void CompleteInBatch(bool written, std::exception_ptr failure) override {
    if (failure) {
      Fail(failure, false);
    } else {
      Succeed(written);
    }
  }

  int BusyAttempts() const { return busyRetry_.Attempts(); }

 protected:
  WriteRequest(IDatabaseConnection& database, std::string errorTemplate)
      : DatabaseRequest<bool>(database), errorTemplate(std::move(errorTemplate)) {}

  virtual void TransactionBody() = 0;

  std::string errorTemplate;

 private:
  void RollbackQuietly() {
    try {
      database.Rollback();
    } catch (const std::exception& error) {
      // SQLite rolls a failed transaction back by itself in the cases where this can fail.
      Engine::Log::Warning(std::string("Rollback failed: ") + error.what());
    }
  }

  BusyRetry busyRetry_;
};

}  // namespace BrannicGames::Database::Requests::Write
