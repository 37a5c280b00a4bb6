/*
 * Ends an ability entity by two routes that both call DestroyEntity: a handler on the game-state
 * service, if there is one, and a coroutine that measures how far the entity has strayed. The
 * constructor sets both up and also listens for the entity's finish. Stop undoes all of it, called
 * by that finish event or by the destructor. The entity must already stand at its starting place
 * on construction, since that position becomes the guard's origin.
 */
#include "battle/abilities/ability_entities/AbilityEntityLifetimeStrategy.hpp"

#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "platform/async/Async.hpp"

namespace Vantorel {

AbilityEntityLifetimeStrategy::AbilityEntityLifetimeStrategy(AbilityEntity& entity,
                                                             const std::shared_ptr<GameStates>& gameStatesService)
    : entity(entity), gameStatesService_(gameStatesService) {
  if (gameStatesService) {
    gameStatesService->OnStateChanged.Add(Engine::HandlerKey::FromOwner(this),
                                          [this](GameStateNames state, const std::shared_ptr<IGameState>&) {
                                            OnGameStateChanged(state);
                                          });
  }
  entity.OnFinish.Add(Engine::HandlerKey::FromOwner(this), [this] { Stop(); });
  DistanceGuard(Engine::Ref<AbilityEntity>(&entity), entity.GetLogicPosition(), cancellationTokenSource_.Token())
      .Forget();
}

AbilityEntityLifetimeStrategy::~AbilityEntityLifetimeStrategy() { Stop(); }

void AbilityEntityLifetimeStrategy::Stop() {
  // The finish event and the destructor can both lead here; the flag keeps the second call from
  // touching the entity again.
  if (stopped_) return;
  stopped_ = true;
  cancellationTokenSource_.Cancel();
  if (auto states = gameStatesService_.lock()) states->OnStateChanged.Remove(Engine::HandlerKey::FromOwner(this));
  entity.OnFinish.Remove(Engine::HandlerKey::FromOwner(this));
}

void AbilityEntityLifetimeStrategy::OnGameStateChanged(GameStateNames state) {
  switch (state) {
    case GameStateNames::RoomDefeat:
    case GameStateNames::RoomVictory:
    case GameStateNames::StageDefeat:
    case GameStateNames::StageVictory:
      entity.DestroyEntity();
      return;
    default:
      return;
  }
}

Engine::Task<void> AbilityEntityLifetimeStrategy::DistanceGuard(Engine::OwnerRef<AbilityEntity> entity, Engine::Vector2 origin,
                                                               Engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    try {
      co_await Engine::Async::Delay(TimeIntervalBetweenDistanceChecks, token);
    } catch (const Engine::OperationCanceledException&) {
      co_return;  // the entity has finished
    }
    AbilityEntity* current = entity.Get();
    // Straight-line distance from the origin, seen only at each check: at 15 units per second the
    // guard reads 15, then 30, and ends the entity there rather than at 20.
    if (Engine::Vector2::Distance(origin, current->GetLogicPosition()) >= TravelDistanceThreshold) {
      current->DestroyEntity();
      co_return;
    }
  }
}

}  // namespace Vantorel
