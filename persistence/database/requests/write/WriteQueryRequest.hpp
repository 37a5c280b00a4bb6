#pragma once

#include <string>
#include <vector>

#include "persistence/database/requests/write/WriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

// One statement with its arguments, or several statements without any, in one transaction.
template <RecordClass T>
class WriteQueryRequest final : public WriteRequest<T> {
 public:
  static constexpr const char* ERROR_ON_WRITE_QUERY_TEMPLATE = "Failed to write query in DB of type {0}, with error {1}";

  WriteQueryRequest(IDatabaseConnection& database, std::vector<std::string> queries, std::vector<SqlValue> args)
      : WriteRequest<T>(database, ERROR_ON_WRITE_QUERY_TEMPLATE), queries(std::move(queries)), args(std::move(args)) {}

 protected:
  void TransactionBody() override {
    if (queries.size() == 1) {
      this->database.Execute(queries.front(), args);
      return;
    }
    for (const auto& query : queries) this->database.Execute(query, {});
  }

 private:
  std::vector<std::string> queries;
  std::vector<SqlValue> args;
};

}  // namespace BrannicGames::Database::Requests::Write
