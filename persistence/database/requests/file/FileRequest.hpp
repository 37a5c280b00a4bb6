#pragma once

#include <exception>
#include <string>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"

namespace BrannicGames::Database::Requests::File {

// Works on the database file itself: the connection is closed for the operation and opened
// again afterwards, also when the operation fails, so that one failed file request does not
// leave the database closed to every later request.
template <class T>
class FileRequest : public DatabaseRequest<T> {
 public:
  void Execute() override {
    std::exception_ptr failure;
    T result{};
    try {
      this->database.CloseConnection();
      result = RunOnFile(this->database.DBPath());
    } catch (...) {
      failure = std::current_exception();
    }
    try {
      this->database.OpenConnection();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    if (failure) {
      this->Fail(std::make_exception_ptr(AggregateException("Error while operating on the database as a file.", failure)));
    } else {
      this->Succeed(std::move(result));
    }
  }

 protected:
  using DatabaseRequest<T>::DatabaseRequest;
  virtual T RunOnFile(const std::string& path) = 0;
};

}  // namespace BrannicGames::Database::Requests::File
