/*
 * Gathers the battle's type registrations into one call, delegating physics, navigation, abilities
 * and unit AI to their own functions.
 */
#include "battle/BattleTypes.hpp"

#include "battle/abilities/AbilityTypes.hpp"
#include "battle/ai/UnitAITypes.hpp"
#include "battle/combat_actions/CombatActionConfig.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/navigation/NavigationTypes.hpp"
#include "platform/physics/PhysicsTypes.hpp"

namespace Vantorel {

void RegisterBattleTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterPhysicsTypes(registry);
  Engine::RegisterNavigationTypes(registry);
  // The string is the name the type is registered under, so renaming the C++ class need not change
  // it.
  registry.Register<Core::Units::BoardUnit>("BoardUnit");
  registry.Register<Core::CombatActions::CombatActionConfig>("CombatActionConfig");
  RegisterAbilityTypes(registry);
  // The game's board-unit template names its AI and behaviour graph.
  CoreGameplay::RegisterUnitAITypes(registry);
}

}  // namespace Vantorel
