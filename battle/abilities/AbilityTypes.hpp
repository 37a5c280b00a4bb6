#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers what content names of abilities, ability entities, effects and their debug
// drawers ("AbilityConfig", "AbilityEntity", "StatusEffectConfig", "DebugCircleDrawer", ...).
void RegisterAbilityTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
