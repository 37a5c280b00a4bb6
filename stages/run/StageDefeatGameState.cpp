/*
 * Entering this state opens the defeat popup without waiting for it, then completes at once.
 */
#include "stages/run/StageDefeatGameState.hpp"

#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

Engine::Task<void> StageDefeatGameState::StateEnter() {
  GameplayScreens::OpenAndForget(GameplayScreenNames::StageDefeatPopup, false);
  co_return;
}

}  // namespace Vantorel
