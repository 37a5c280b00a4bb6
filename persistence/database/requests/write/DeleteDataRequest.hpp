#pragma once

#include <vector>

#include "persistence/database/requests/write/WriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

template <RecordClass T>
class DeleteDataRequest final : public WriteRequest<T> {
 public:
  static constexpr const char* ERROR_ON_DELETE_TEMPLATE = "Failed to delete object of type {0} with error {1}";

  DeleteDataRequest(IDatabaseConnection& database, std::vector<T> obj)
      : WriteRequest<T>(database, ERROR_ON_DELETE_TEMPLATE), obj(std::move(obj)) {}

 protected:
  void TransactionBody() override {
    for (const T& record : obj) this->database.DeleteByPrimaryKey(T::Schema(), &record);
  }

 private:
  std::vector<T> obj;
};

}  // namespace BrannicGames::Database::Requests::Write
