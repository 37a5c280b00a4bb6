#pragma once

#include <stdexcept>
#include <string>

namespace BrannicGames::Database {

// An error result of SQLite, with its result code and SQLite's own message.
class SQLiteException : public std::runtime_error {
 public:
  SQLiteException(int resultCode, const std::string& message) : std::runtime_error(message), resultCode_(resultCode) {}

  int ResultCode() const { return resultCode_; }
  // Busy (code 5) in any of its extended forms: another connection holds the lock.
  bool IsBusy() const { return (resultCode_ & 0xff) == 5; }

 private:
  int resultCode_;
};

}  // namespace BrannicGames::Database
