#pragma once

#include <string>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "persistence/database/requests/BusyRetry.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"
#include "persistence/database/requests/write/IWriteRequest.hpp"
#include "persistence/database/requests/write/WriteOutcome.hpp"

namespace BrannicGames::Database::Requests::Write {

std::string FormatWriteError(const std::string& errorTemplate, const std::string& typeName, const std::string& message);

// A write in its own transaction: all of it is committed, or none of it.
// Result: true when written; false when the database stayed busy until BusyRetry gave up.
// A busy database is another connection holding the lock: the transaction is rolled back and
// the request stays at the head of the queue to run again on a later frame, so the player's
// data is neither dropped nor half written, and later writes cannot overtake it. The
// transaction runs on the database's writer thread; the result, the error line and the
// save-failure notice are handed over on the main thread, once the commit has reached the disk.
// Queued while a SaveAction is open, the write joins that action's batch instead and shares
// its transaction (see BatchWriteRequest).
template <RecordClass T>
class WriteRequest : public DatabaseRequest<bool>, public IWriteRequest {
 public:
  // Writer thread.
  void Execute() override {
    outcome_ = RunInTransaction(database, [this] { WriteRows(); });
  }

  // Main thread.
  void Deliver() override {
    if (outcome_.Written()) {
      Succeed(true);
      return;
    }
    if (outcome_.busy && busyRetry_.TryAgainLater()) return;
    const std::string message = FormatWriteError(errorTemplate, T::Schema().Name(), outcome_.error);
    Engine::Log::Error(message);
    SaveFailures::Report(message);
    if (outcome_.failure) {
      Fail(std::make_exception_ptr(AggregateException(message, outcome_.failure)));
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
  WriteOutcome outcome_;
  BusyRetry busyRetry_;
};

}  // namespace BrannicGames::Database::Requests::Write
