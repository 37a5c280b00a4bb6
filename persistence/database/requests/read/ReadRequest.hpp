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
// a write does, until BusyRetry gives up; then it fails with the busy error.
template <RecordClass T>
class ReadRequest : public DatabaseRequest<std::vector<T>> {
 public:
  void Execute() override {
    std::vector<T> rows;
    try {
      const TableSchema& schema = T::Schema();
      this->database.EnsureTable(schema);
      RunRead(schema, [&rows](const RowReader& reader) {
        if (std::string problem = reader.TypeProblem(); !problem.empty()) {
          // Read as it is, it would be a silent 0 or empty text; left out, the game treats the
          // key as never saved (its default) and the line says what was lost.
          Engine::Log::Error("The save's table " + T::Schema().Name() + ", " + problem + "; the row is left out");
          return;
        }
        T record;
        reader.Fill(&record);
        rows.push_back(std::move(record));
      });
    } catch (const SQLiteException& error) {
      if (error.IsBusy() && busyRetry_.TryAgainLater()) return;
      FailRead();
      return;
    } catch (...) {
      FailRead();
      return;
    }
    this->Succeed(std::move(rows));
  }

 protected:
  using DatabaseRequest<std::vector<T>>::DatabaseRequest;
  virtual void RunRead(const TableSchema& schema, const std::function<void(const RowReader&)>& onRow) = 0;

 private:
  // Called inside the handler of the failure.
  void FailRead() {
    this->Fail(std::make_exception_ptr(
        AggregateException("Error in read operation of type " + T::Schema().Name() + ".", std::current_exception())));
  }

  BusyRetry busyRetry_;
};

}  // namespace BrannicGames::Database::Requests::Read
