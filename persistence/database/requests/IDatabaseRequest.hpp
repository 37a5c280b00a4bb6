#pragma once

#include <string>

namespace BrannicGames::Database::Requests {

// One queued database operation, in two halves: Execute does the work on the database's writer
// thread, and Deliver hands its outcome over on the main thread, where the game's code runs
// (the awaiting tasks, the log lines, the save-failure notice). The queue calls Deliver only
// once Execute has returned.
class IDatabaseRequest {
 public:
  virtual ~IDatabaseRequest() = default;
  // False while the request still has to run (again, for one that met a busy database).
  // Main thread.
  virtual bool IsCompleted() const = 0;
  // Writer thread: the work on the connection, and nothing of the game's.
  virtual void Execute() = 0;
  // Written to the engine's log in debug mode; empty for requests without one. Built only when
  // asked for, so requests cost nothing for it outside debug mode.
  virtual std::string DebugInfo() const = 0;
  // Main thread, after Execute: completes the request with what Execute found, or, for one that
  // met a busy database and may try again, leaves it to run again on a later frame.
  virtual void Deliver() = 0;
  // Main thread: whether the request may be handed to the writer now (a save action's batch
  // waits until the action has finished queueing its rows).
  virtual bool IsReady() const { return true; }
};

}  // namespace BrannicGames::Database::Requests
