#pragma once

#include <string>

namespace BrannicGames::Database::Requests {

// One queued database operation, run by the request loop on the main thread.
class IDatabaseRequest {
 public:
  virtual ~IDatabaseRequest() = default;
  // False while the request still has to run (again, for a write that met a busy database).
  virtual bool IsCompleted() const = 0;
  virtual void Execute() = 0;
  // Written to the engine's log in debug mode; empty for requests without one. Built only when
  // asked for, so requests cost nothing for it outside debug mode.
  virtual std::string DebugInfo() const = 0;
};

}  // namespace BrannicGames::Database::Requests
