/*
 * Closes the summon popup, which the summon preparation state opened, when the grid preparation is
 * left.
 */
#include "stages/run/PlayerPreparationGridState.hpp"

#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

Engine::Task<void> PlayerPreparationGridState::StateExit() {
  GameplayScreens::Close(GameplayScreenNames::SummonUnitPopup, true);
  co_return;
}

}  // namespace Vantorel
