/*
 * Waits for the services to start, then subscribes a handler to the game-state service and
 * remembers the subscription so that Stop can remove it.
 */
#include "battle_view/board/GameStateListener.hpp"

#include <stdexcept>

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel {

Engine::Task<void> GameStateListener::Listen(const Engine::Ref<Engine::Object>& owner, Handler handler) {
  return ListenSteps(this, owner, std::move(handler));
}

// The owner holds the listener, so a living owner means a living listener: the routine ends with
// the owner.
Engine::Task<void> GameStateListener::ListenSteps(GameStateListener* self, Engine::OwnerRef<Engine::Object> /*owner*/,
                                                  Handler handler) {
  co_await ServiceLocator::GameServices::InitializationTask();
  auto service = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  if (!service) throw std::logic_error("No game-state service is registered for the battle screen");
  // Drops an earlier subscription, so repeated listening leaves one handler. A missing service
  // throws before this and keeps the earlier one.
  self->Stop();
  self->service_ = service;
  self->subscription_ = service->OnStateChanged.Add(std::move(handler));
}

void GameStateListener::Stop() {
  // A service that is already gone needs no removal; resetting both fields makes a second Stop
  // harmless.
  if (auto service = service_.lock(); service && subscription_) service->OnStateChanged.Remove(*subscription_);
  subscription_.reset();
  service_.reset();
}

}  // namespace Vantorel
