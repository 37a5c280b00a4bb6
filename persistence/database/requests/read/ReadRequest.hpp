#pragma once

#include <vector>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"

namespace BrannicGames::Database::Requests::Read {

// Reads rows of T's table (made first when missing) into records.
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
    } catch (...) {
      this->Fail(std::make_exception_ptr(
          AggregateException("Error in read operation of type " + T::Schema().Name() + ".", std::current_exception())));
      return;
    }
    this->Succeed(std::move(rows));
  }

 protected:
  using DatabaseRequest<std::vector<T>>::DatabaseRequest;
  virtual void RunRead(const TableSchema& schema, const std::function<void(const RowReader&)>& onRow) = 0;
};

}  // namespace BrannicGames::Database::Requests::Read
