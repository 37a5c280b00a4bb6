#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the card faces' components and the card-view metadata assets for content loading.
void RegisterCardViewTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
