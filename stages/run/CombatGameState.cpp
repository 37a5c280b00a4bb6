/*
 * Derives the allowed interaction from the board at each read and stores nothing.
 */
#include "stages/run/CombatGameState.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/IBoardUnitsService.hpp"

namespace Vantorel {

StateInteractionDefinition CombatGameState::InteractionDefinition() const {
  auto units = ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
  // The null test has to come first: && stops there when no service is registered.
  return units && units->BothTeamsHaveUnits() ? StateInteractionDefinition::Combat : StateInteractionDefinition::None;
}

}  // namespace Vantorel
