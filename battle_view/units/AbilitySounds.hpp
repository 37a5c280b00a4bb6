#pragma once

#include <memory>

#include "battle_view/units/AbilityViewMetadata.hpp"

namespace Vantorel::Core::CombatActions {
class CombatAction;
}

namespace Vantorel::View::Abilities {

// The ability view metadata of an action's ability, when it has one of that kind.
std::shared_ptr<AbilityViewMetadata> AbilityViewMetadataOf(const std::shared_ptr<Core::CombatActions::CombatAction>& action);

}  // namespace Vantorel::View::Abilities
