/*
 * Reads T's whole table by passing the schema's select-all statement, without arguments, to the
 * connection; the base class makes the table beforehand and fills the records.
 */
#pragma once

#include "persistence/database/requests/read/ReadRequest.hpp"

namespace BrannicGames::Database::Requests::Read {

template <RecordClass T>
class GetTableRequest final : public ReadRequest<T> {
 public:
  explicit GetTableRequest(IDatabaseConnection& database) : ReadRequest<T>(database) {}

 protected:
  void RunRead(const TableSchema& schema, const std::function<void(const RowReader&)>& onRow) override {
    this->database.Query(schema.SelectAllSql(), {}, schema, onRow);
  }
};

}  // namespace BrannicGames::Database::Requests::Read
