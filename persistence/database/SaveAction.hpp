#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.hpp"

namespace BrannicGames::Database {

namespace Requests::Write {
class BatchWriteRequest;
}

// One player action in the save (a reward, a purchase, a card's level): every write queued on
// this thread while it is open, on any database, joins the action, and each database runs the
// action's writes in one transaction once the action has finished, in the place of its first
// write. So the file holds all of the action's rows or none of them.
//
// Open it only around code that queues its writes without waiting for frames: what is queued
// while it is open, by anyone, belongs to it, and the database runs nothing queued after its
// first write until it has finished. An action opened while another is open joins the outer
// one, which answers for its rows.
//
// When the rows do not reach the file, the undo steps registered with UndoOnFailure run (last
// first), so what the game holds in memory matches the file again, and SaveFailures reports it.
class SaveAction {
 public:
  // The name appears in the error line of a failed save ("Failed to save <name> ...").
  explicit SaveAction(std::string name);
  // Finishes the action if Finish was not called (its outcome then goes unobserved).
  ~SaveAction();
  SaveAction(const SaveAction&) = delete;
  SaveAction& operator=(const SaveAction&) = delete;

  // Ends the action and hands its writes to the databases. The task is true once every row is
  // in the file (at once for an action without writes), false when they are not (the undo
  // steps have run by then). A nested action answers true at once: its outer action reports.
  // Calling it again returns the same outcome.
  Engine::Task<bool> Finish();

  // True while an action is open on this thread.
  static bool IsOpen();
  // Registers what restores memory should the open action's rows fail to reach the file;
  // does nothing while no action is open.
  static void UndoOnFailure(std::function<void()> undo);
  // The open action's batch on the database (identified by its address), made and queued by
  // `makeBatch` on the action's first write there. Only the databases call it.
  static std::shared_ptr<Requests::Write::BatchWriteRequest> BatchFor(
      const void* database, const std::function<std::shared_ptr<Requests::Write::BatchWriteRequest>()>& makeBatch);
  // The open action's name (empty when none is open).
  static std::string CurrentName();

 private:
  struct State;
  static std::shared_ptr<State>& Open();

  std::shared_ptr<State> state_;
  bool outermost_ = false;
  std::optional<Engine::Task<bool>> outcome_;
};

}  // namespace BrannicGames::Database
