#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the card content types ("UnitCardConfig", "EnemyCardDeckConfig") for content loading.
void RegisterCardTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
