#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers what content names of abilities, ability entities, effects and their debug
// drawers ("AbilityConfig", "AbilityEntity", "StatusEffectConfig", "DebugCircleDrawer", ...), and
// installs the factories that make the running abilities and effects of the configs.
void RegisterAbilityTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
