/*
 * Runs a caller's SQL with its arguments and turns the rows into records of T through the base
 * class. Execute calls RunRead on the writer thread, and again after a busy attempt, so the query
 * and its arguments stay in members and are not moved out when used.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/database/requests/read/ReadRequest.hpp"

namespace BrannicGames::Database::Requests::Read {

template <RecordClass T>
class ReadQueryRequest final : public ReadRequest<T> {
 public:
  ReadQueryRequest(IDatabaseConnection& database, std::string query, std::string error, std::vector<SqlValue> args)
      : ReadRequest<T>(database),
        query(std::move(query)),
        error(std::move(error)),
        args(std::move(args)) {}

  std::string DebugInfo() const override {
    return "Reading Query " + query + " to get list of type " + T::Schema().Name() + " async";
  }

 protected:
  void RunRead(const TableSchema& schema, const std::function<void(const RowReader&)>& onRow) override {
    this->database.Query(query, args, schema, onRow);
  }

 private:
  std::string query;
  std::string error;  // kept as given; reads report their own message
  std::vector<SqlValue> args;
};

}  // namespace BrannicGames::Database::Requests::Read
