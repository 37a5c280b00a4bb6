#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the battle's components and content types ("BoardUnit", "CombatActionConfig"),
// with the physics and navigation components its templates carry.
void RegisterBattleTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
