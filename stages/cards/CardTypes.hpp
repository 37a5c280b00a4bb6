#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the card content types ("UnitCardConfig") for content loading.
void RegisterCardTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
