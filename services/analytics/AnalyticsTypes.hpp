#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::Analytics {

// Registers the analytics components: the "RoutineHost".
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace BrannicGames::Analytics
