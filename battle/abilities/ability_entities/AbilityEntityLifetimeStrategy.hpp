#pragma once

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/abilities/ability_entities/EntityLifetimeStrategy.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel {

class AbilityEntity;

// What every ability-entity lifetime does besides its own rule: the entity ends with the room
// (RoomDefeat, RoomVictory, StageDefeat or StageVictory), and a distance guard ends it once it
// has strayed TravelDistanceThreshold units from where the lifetime began, checked every
// TimeIntervalBetweenDistanceChecks of game time, so that a projectile whose target is gone
// cannot fly for ever. Both stop when the entity finishes.
class AbilityEntityLifetimeStrategy : public EntityLifetimeStrategy {
 public:
  using GameStates = GameStatesService<GameStateNames>;

  static constexpr int TimeIntervalBetweenDistanceChecks = 1000;  // milliseconds
  static constexpr float TravelDistanceThreshold = 20.0f;

  ~AbilityEntityLifetimeStrategy() override;
  AbilityEntityLifetimeStrategy(const AbilityEntityLifetimeStrategy&) = delete;
  AbilityEntityLifetimeStrategy& operator=(const AbilityEntityLifetimeStrategy&) = delete;

 protected:
  // The game-state service may be null (no room to end with).
  AbilityEntityLifetimeStrategy(AbilityEntity& entity, const std::shared_ptr<GameStates>& gameStatesService);

  AbilityEntity& entity;

 private:
  static Engine::Task<void> DistanceGuard(Engine::OwnerRef<AbilityEntity> entity, Engine::Vector2 origin,
                                          Engine::CancellationToken token);
  void OnGameStateChanged(GameStateNames state);
  void Stop();

  std::weak_ptr<GameStates> gameStatesService_;
  Engine::CancellationTokenSource cancellationTokenSource_;
  bool stopped_ = false;
};

}  // namespace Vantorel
