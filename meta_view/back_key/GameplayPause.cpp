/*
 * Answers whether the battle can be paused by finding the current gameplay state and asking its
 * interaction definition. A missing service, no current state or a state of another type all give
 * false.
 */
#include "meta_view/back_key/GameplayPause.hpp"

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "stages/run/RoomGameState.hpp"
#include "stages/run/StateInteractionDefinition.hpp"

namespace Vantorel {

bool GameplayPause::IsPauseAvailable(const IGameState* state) {
  const auto* room = dynamic_cast<const RoomGameState*>(state);
  // The cast gives null both for a null state and for one that is not a RoomGameState, so callers
  // need no null check.
  return room && StateInteractionDefinitionExtension::IsPauseAvailable(room->InteractionDefinition());
}

bool GameplayPause::IsPauseAvailableInCurrentState() {
  auto states = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  if (!states) return false;
  std::shared_ptr<IGameState> current;
  if (!states->TryGetCurrentGameState(current)) return false;
  return IsPauseAvailable(current.get());
}

}  // namespace Vantorel
