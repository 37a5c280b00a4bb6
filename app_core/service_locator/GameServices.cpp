/*
 * Keeps the registered services and the initialisation task in one shared state that every method
 * reaches through CurrentState. Code that needs services awaits the task, which SetInitialized
 * completes.
 */
#include "app_core/service_locator/GameServices.hpp"

#include <utility>

namespace ServiceLocator {

GameServices::State& GameServices::CurrentState() {
  // Made on first use. Only ExchangeState replaces it: the initialised state has no way back.
  static State state;
  return state;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& GameServices::Services() { return CurrentState().services; }

Engine::TaskCompletionSource<bool>& GameServices::InitializationTaskSource() { return CurrentState().initialization; }

// Hands the previous state back to the caller, who can restore it with a second exchange.
GameServices::State GameServices::ExchangeState(State next) { return std::exchange(CurrentState(), std::move(next)); }

// Drops the services only; a completed initialisation stays completed.
void GameServices::Clear() { Services().clear(); }

// The order is that of the unordered map, so callers cannot rely on it.
std::vector<std::type_index> GameServices::RegisteredTypes() {
  std::vector<std::type_index> types;
  types.reserve(Services().size());
  for (const auto& entry : Services()) types.push_back(entry.first);
  return types;
}

Engine::Task<bool> GameServices::InitializationTask() { return InitializationTaskSource().GetTask(); }

bool GameServices::IsInitialized() { return InitializationTaskSource().IsCompleted(); }

void GameServices::SetInitialized() { InitializationTaskSource().SetResult(true); }

void GameServices::UpdateProgress(float percentage) {
  if (OnInitializationUpdated.HasSubscribers()) OnInitializationUpdated.Invoke(percentage);
}

}  // namespace ServiceLocator
