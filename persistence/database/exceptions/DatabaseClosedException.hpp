#pragma once

#include <stdexcept>

namespace BrannicGames::Database::Exceptions {

class DatabaseClosedException : public std::runtime_error {
 public:
  DatabaseClosedException() : std::runtime_error("You tried to enqueue a request while the database is closed.") {}
};

}  // namespace BrannicGames::Database::Exceptions
