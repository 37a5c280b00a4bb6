#pragma once

#include <vector>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLiteException.hpp"
#include "persistence/database/requests/BusyRetry.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"

namespace BrannicGames::Database::Requests::Read {

// Reads rows of T's table (made first when missing) into records. A read that meets a busy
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
