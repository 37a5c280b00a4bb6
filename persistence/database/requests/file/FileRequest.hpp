#pragma once

#include <exception>
#include <string>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"

namespace BrannicGames::Database::Requests::File {

// Works on the database file itself: the connection is closed for the operation and opened
// again afterwards, also when the operation fails, so that one failed file request does not
// leave the database closed to every later request. Should opening it fail, the database stays
// closed. The file work runs on the database's writer thread, like every request.
template <class T>
class FileRequest : public DatabaseRequest<T> {
 public:
  // Writer thread.
  void Execute() override {
    failure_ = nullptr;
    try {
      this->database.CloseConnection();
      result_ = RunOnFile(this->database.DBPath());
    } catch (...) {
      failure_ = std::current_exception();
    }
    try {
      this->database.OpenConnection();
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
    }
  }

  // Main thread.
  void Deliver() override {
    if (failure_) {
      this->Fail(std::make_exception_ptr(AggregateException("Error while operating on the database as a file.", failure_)));
    } else {
      this->Succeed(std::move(result_));
    }
  }

 protected:
  using DatabaseRequest<T>::DatabaseRequest;
  virtual T RunOnFile(const std::string& path) = 0;

 private:
  T result_{};
  std::exception_ptr failure_;
};

}  // namespace BrannicGames::Database::Requests::File
