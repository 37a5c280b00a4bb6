#include "stages/run/PlayerPreparationSummonState.hpp"

#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

// Opened as a screen, not as a popup, so that it takes the screen flow's history; it is closed as
// a popup when the grid preparation is left.
Engine::Task<void> PlayerPreparationSummonState::StateEnter() {
  co_await GameplayScreens::Open(GameplayScreenNames::SummonUnitPopup, false);
}

}  // namespace Vantorel
