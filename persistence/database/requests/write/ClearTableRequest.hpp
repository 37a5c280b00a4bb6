#pragma once

#include "persistence/database/requests/write/WriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

template <RecordClass T>
class ClearTableRequest final : public WriteRequest<T> {
 public:
  static constexpr const char* ERROR_ON_DELETE_ALL_TEMPLATE = "Failed to clear DB of type {0}, with error: {1}";

  explicit ClearTableRequest(IDatabaseConnection& database) : WriteRequest<T>(database, ERROR_ON_DELETE_ALL_TEMPLATE) {}

 protected:
  void TransactionBody() override { this->database.DeleteAll(T::Schema()); }
};

}  // namespace BrannicGames::Database::Requests::Write
