#include "app_core/service_locator/GameServices.hpp"

namespace ServiceLocator {

std::unordered_map<std::type_index, std::shared_ptr<void>>& GameServices::Services() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> services;
  return services;
}

Engine::TaskCompletionSource<bool>& GameServices::InitializationTaskSource() {
  // Made on first use and never reset: the initialised state has no way back.
  static Engine::TaskCompletionSource<bool> source;
  return source;
}

void GameServices::Clear() { Services().clear(); }

Engine::Task<bool> GameServices::InitializationTask() { return InitializationTaskSource().GetTask(); }

bool GameServices::IsInitialized() { return InitializationTaskSource().IsCompleted(); }

void GameServices::SetInitialized() { InitializationTaskSource().SetResult(true); }

void GameServices::UpdateProgress(float percentage) {
  if (OnInitializationUpdated.HasSubscribers()) OnInitializationUpdated.Invoke(percentage);
}

}  // namespace ServiceLocator
