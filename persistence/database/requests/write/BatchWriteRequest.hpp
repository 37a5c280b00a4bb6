#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/database/requests/BusyRetry.hpp"
#include "persistence/database/requests/DatabaseRequest.hpp"
#include "persistence/database/requests/write/IWriteRequest.hpp"
#include "persistence/database/requests/write/WriteOutcome.hpp"

namespace BrannicGames::Database::Requests::Write {

// The writes of one player action on one database (a reward, a purchase, a card's level),
// run in one transaction: every row is in the file, or none is. The batch takes the queue
// place of the action's first write, so the order of writes is the order they were queued in;
// it runs only once the action has ended (sealed): until then it keeps its place and what was
// queued after it waits. Rows may be added only until then: the writer thread reads them. A busy file is retried as a single write is (BusyRetry).
// Result: true when written; false when it failed or stayed busy, with one error line naming
// the action and the tables; each write's own task gets the same outcome.
class BatchWriteRequest final : public DatabaseRequest<bool> {
 public:
  BatchWriteRequest(IDatabaseConnection& database, std::string actionName)
      : DatabaseRequest<bool>(database), actionName_(std::move(actionName)) {}

  void Add(std::shared_ptr<IDatabaseRequest> request, IWriteRequest& write) {
    writes_.push_back({std::move(request), &write});
  }
  void Seal() { sealed_ = true; }
  // Told the outcome once the batch has run, before the batch's own task completes.
  void OnFinished(std::function<void(bool)> listener) { onFinished_ = std::move(listener); }
  bool IsSealed() const { return sealed_; }
  size_t Count() const { return writes_.size(); }

  bool IsReady() const override { return sealed_; }
  // Writer thread: every write's rows in one transaction.
  void Execute() override;
  // Main thread: each write's task, the action's listener, then the batch's own task.
  void Deliver() override;
  std::string DebugInfo() const override { return "Batch of " + std::to_string(writes_.size()) + " writes: " + actionName_; }

 private:
  void CompleteAll(bool written, const std::exception_ptr& failure);
  void Finish(bool written);

  struct Entry {
    std::shared_ptr<IDatabaseRequest> owner;
    IWriteRequest* write;
  };
  std::string actionName_;
  std::vector<Entry> writes_;
  bool sealed_ = false;
  std::function<void(bool)> onFinished_;
  WriteOutcome outcome_;
  BusyRetry busyRetry_;
};

}  // namespace BrannicGames::Database::Requests::Write
