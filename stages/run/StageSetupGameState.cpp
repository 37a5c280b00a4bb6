/*
 * Entry ends at once when the first-time flow is complete; otherwise it lasts until the awaited
 * Open call finishes.
 */
#include "stages/run/StageSetupGameState.hpp"

#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/GameplayScreenNames.hpp"
#include "stages/run/GameplayScreens.hpp"

namespace Vantorel {

Engine::Task<void> StageSetupGameState::StateEnter() {
  if (FTUEHelper::IsFTUECompleted()) co_return;
  co_await GameplayScreens::Open(GameplayScreenNames::FTUESlideshowPopup, true);
}

}  // namespace Vantorel
