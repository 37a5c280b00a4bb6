#include "persistence/database/SaveAction.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "persistence/database/requests/write/BatchWriteRequest.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database {

struct SaveAction::State {
  std::string name;
  std::vector<std::pair<const void*, std::shared_ptr<Requests::Write::BatchWriteRequest>>> batches;
  std::vector<std::function<void()>> undos;
  // Once finished: the batches still to run, whether all so far were written, the outcome.
  size_t pending = 0;
  bool written = true;
  Engine::TaskCompletionSource<bool> outcome;

  void BatchFinished(bool batchWritten) {
    written = written && batchWritten;
    if (--pending > 0) return;
    if (!written) {
      for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
        try {
          (*undo)();
        } catch (const std::exception& error) {
          Engine::Log::Error("Restoring " + name + " after a failed save failed: " + error.what());
        }
      }
    }
    undos.clear();
    outcome.SetResult(written);
  }
};

std::shared_ptr<SaveAction::State>& SaveAction::Open() {
  static thread_local std::shared_ptr<State> open;
  return open;
}

SaveAction::SaveAction(std::string name) {
  std::shared_ptr<State>& open = Open();
  if (!open) {
    open = std::make_shared<State>();
    open->name = std::move(name);
    outermost_ = true;
  }
  state_ = open;
}

SaveAction::~SaveAction() {
  if (!outcome_) Finish().Forget();
}

Engine::Task<bool> SaveAction::Finish() {
  if (outcome_) return *outcome_;
  if (!outermost_) {
    outcome_ = Engine::Tasks::FromResult(true);
    return *outcome_;
  }
  // Closed before the batches are sealed: an awaiter resumed by a batch that completes at
  // once must not find this action still open.
  Open().reset();
  outcome_ = state_->outcome.GetTask();
  // The batches hold the state through their listeners, not the other way round: a batch that
  // never runs (its database closed first) takes the state with it.
  auto batches = std::move(state_->batches);
  state_->batches.clear();
  if (batches.empty()) {
    state_->undos.clear();
    state_->outcome.SetResult(true);
    return *outcome_;
  }
  state_->pending = batches.size();
  for (auto& [database, batch] : batches) {
    batch->OnFinished([state = state_](bool written) { state->BatchFinished(written); });
    batch->Seal();
  }
  state_.reset();
  return *outcome_;
}

bool SaveAction::IsOpen() { return Open() != nullptr; }

void SaveAction::UndoOnFailure(std::function<void()> undo) {
  if (IsOpen()) Open()->undos.push_back(std::move(undo));
}

std::shared_ptr<Requests::Write::BatchWriteRequest> SaveAction::BatchFor(
    const void* database, const std::function<std::shared_ptr<Requests::Write::BatchWriteRequest>()>& makeBatch) {
  State& state = *Open();
  for (auto& [owner, batch] : state.batches)
    if (owner == database) return batch;
  auto batch = makeBatch();
  state.batches.emplace_back(database, batch);
  return batch;
}

std::string SaveAction::CurrentName() { return IsOpen() ? Open()->name : std::string(); }

}  // namespace BrannicGames::Database
