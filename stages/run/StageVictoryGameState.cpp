/*
 * Starts the victory popup's opening and does not await it, so entry never depends on it.
 */
#include "stages/run/StageVictoryGameState.hpp"

#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

Engine::Task<void> StageVictoryGameState::StateEnter() {
  GameplayScreens::OpenAndForget(GameplayScreenNames::StageVictoryPopup, false);
  co_return;
}

}  // namespace Vantorel
