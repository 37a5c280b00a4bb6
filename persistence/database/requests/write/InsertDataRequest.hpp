#pragma once

#include <vector>

#include "persistence/database/requests/write/WriteRequest.hpp"

namespace BrannicGames::Database::Requests::Write {

template <RecordClass T>
class InsertDataRequest final : public WriteRequest<T> {
 public:
  static constexpr const char* ERROR_ON_SAVE_TEMPLATE = "Failed to save of type {0} with error {1}";

  InsertDataRequest(IDatabaseConnection& database, std::vector<T> obj)
      : WriteRequest<T>(database, ERROR_ON_SAVE_TEMPLATE), obj(std::move(obj)) {}

 protected:
  void TransactionBody() override {
    for (const T& record : obj) this->database.InsertOrReplace(T::Schema(), &record);
  }

 private:
  std::vector<T> obj;
};

}  // namespace BrannicGames::Database::Requests::Write
