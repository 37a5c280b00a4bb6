#include "meta_view/back_key/GameplayPause.hpp"

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel {

bool GameplayPause::IsPauseAvailable(const IGameState* state) {
  const auto* room = dynamic_cast<const IRoomInteractionState*>(state);
  return room && (room->InteractionFlags() & OnlyPauseButton) != 0;
}

bool GameplayPause::IsPauseAvailableInCurrentState() {
  auto states = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  if (!states) return false;
  std::shared_ptr<IGameState> current;
  if (!states->TryGetCurrentGameState(current)) return false;
  return IsPauseAvailable(current.get());
}

}  // namespace Vantorel
