/*
 * Asks the service locator again on each call and keeps no result here, so a service registered
 * later is found by the next call.
 */
#include "battle/locator/BattleServices.hpp"

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/stage_link/IStageService.hpp"

namespace Vantorel::Core::Effects {

std::shared_ptr<BrannicGames::ILogger> BattleServices::Logger() { return Units::BattleLogger(); }

bool BattleServices::IsInCombat() {
  auto states = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  // With no state machine registered, the null test ends the expression and the answer is false.
  return states && states->CurrentState() == GameStateNames::Combat;
}

std::shared_ptr<IStageService> BattleServices::StageService() {
  return ServiceLocator::GameServices::GetService<IStageService>();
}

}  // namespace Vantorel::Core::Effects
