#pragma once

#include <string>
#include <vector>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/requests/BusyRetry.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"

namespace BrannicGames::Database::Requests::Read {

// Reads rows of T's table (made first when missing) into records. A row whose values do not
// fit their columns' types is logged with its table and key and left out. A read that meets a busy
// database (making the table is a write) keeps its place and runs again on a later frame, as
// a write does, until BusyRetry gives up; then it fails with the busy error. The read runs on
// the database's writer thread, behind every request queued before it, so it sees their writes;
// its rows and error lines are handed over on the main thread.
template <RecordClass T>
class ReadRequest : public DatabaseRequest<std::vector<T>> {
 public:
  // Writer thread: the rows, and the problems of the rows left out, kept for Deliver.
  void Execute() override {
    rows_.clear();
    problems_.clear();
    failure_ = nullptr;
    busy_ = false;
    try {
      const TableSchema& schema = T::Schema();
      this->database.EnsureTable(schema);
      RunRead(schema, [this](const RowReader& reader) {
        if (std::string problem = reader.TypeProblem(); !problem.empty()) {
          problems_.push_back(std::move(problem));
          return;
        }
        T record;
        reader.Fill(&record);
        rows_.push_back(std::move(record));
      });
    } catch (const SQLiteException& error) {
      busy_ = error.IsBusy();
      failure_ = std::current_exception();
    } catch (...) {
      failure_ = std::current_exception();
    }
    if (failure_) {
      rows_.clear();
      problems_.clear();
    }
  }

  // Main thread.
  void Deliver() override {
    if (busy_ && busyRetry_.TryAgainLater()) return;
    if (failure_) {
      this->Fail(std::make_exception_ptr(
          AggregateException("Error in read operation of type " + T::Schema().Name() + ".", failure_)));
      return;
    }
    // Read as it is, such a row would be a silent 0 or empty text; left out, the game treats the
    // key as never saved (its default) and the line says what was lost.
    for (const std::string& problem : problems_)
      Engine::Log::Error("The save's table " + T::Schema().Name() + ", " + problem + "; the row is left out");
    this->Succeed(std::move(rows_));
  }

 protected:
  using DatabaseRequest<std::vector<T>>::DatabaseRequest;
  virtual void RunRead(const TableSchema& schema, const std::function<void(const RowReader&)>& onRow) = 0;

 private:
  std::vector<T> rows_;
  std::vector<std::string> problems_;
  std::exception_ptr failure_;
  bool busy_ = false;
  BusyRetry busyRetry_;
};

}  // namespace BrannicGames::Database::Requests::Read
