#include "persistence/database/SaveAction.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "persistence/database/requests/write/BatchWriteRequest.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database {

struct SaveAction::State {
  std::string name;
  std::vector<std::pair<const void*, std::shared_ptr<Requests::Write::BatchWriteRequest>>> batches;
  std::vector<std::function<void()>> undos;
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
  for (auto& [database, batch] : state_->batches) batch->Seal();
  outcome_ = AwaitOutcome(state_);
  return *outcome_;
}

Engine::Task<bool> SaveAction::AwaitOutcome(std::shared_ptr<State> state) {
  bool written = true;
  // Moved out so that the batches (and what they hold) are released once they have run.
  auto batches = std::move(state->batches);
  for (auto& [database, batch] : batches) {
    auto outcome = batch->GetTask();
    try {
      written = (co_await outcome) && written;
    } catch (const std::exception&) {
      written = false;
    }
  }
  if (!written) {
    for (auto undo = state->undos.rbegin(); undo != state->undos.rend(); ++undo) {
      try {
        (*undo)();
      } catch (const std::exception& error) {
        Engine::Log::Error("Restoring " + state->name + " after a failed save failed: " + error.what());
      }
    }
  }
  state->undos.clear();
  co_return written;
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
