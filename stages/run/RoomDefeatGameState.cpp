/*
 * Starts opening the defeat popup on entry, so a failed opening does not fail the state change.
 */
#include "stages/run/RoomDefeatGameState.hpp"

#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

Engine::Task<void> RoomDefeatGameState::StateEnter() {
  GameplayScreens::OpenAndForget(GameplayScreenNames::StageDefeatPopup, false);
  co_return;
}

}  // namespace Vantorel
