#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace BrannicGames::Database {

// A failure described in the database's own words that carries the error that caused it.
class AggregateException : public std::runtime_error {
 public:
  AggregateException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace BrannicGames::Database
