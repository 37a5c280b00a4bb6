#pragma once

#include <exception>
#include <functional>
#include <string>

#include "persistence/database/IDatabaseConnection.hpp"

namespace BrannicGames::Database::Requests::Write {

// What a write's transaction came to on the writer thread, kept for the main thread to hand
// over: written (no error), or the error's text, with the failure itself unless the file was
// only busy.
struct WriteOutcome {
  std::string error;
  bool busy = false;
  std::exception_ptr failure;

  bool Written() const { return error.empty(); }
};

// Writer thread: begins a transaction, runs writeRows in it and commits, holding the
// connection's write lock throughout; on any failure rolls the transaction back, so the file
// holds all of the rows or none of them.
WriteOutcome RunInTransaction(IDatabaseConnection& database, const std::function<void()>& writeRows);

}  // namespace BrannicGames::Database::Requests::Write
