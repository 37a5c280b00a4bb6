/*
 * Walks from a combat action through its ability to the view metadata that holds the sounds,
 * giving null when a link is missing or the metadata is of another type.
 */
#include "battle_view/units/AbilitySounds.hpp"

#include "battle/combat_actions/CombatAction.hpp"
#include "battle/combat_actions/IAbility.hpp"

namespace Vantorel::View::Abilities {

std::shared_ptr<AbilityViewMetadata> AbilityViewMetadataOf(const std::shared_ptr<Core::CombatActions::CombatAction>& action) {
  if (!action) return nullptr;
  auto ability = action->Ability();
  if (!ability) return nullptr;
  return std::dynamic_pointer_cast<AbilityViewMetadata>(ability->ViewMetadata());
}

}  // namespace Vantorel::View::Abilities
