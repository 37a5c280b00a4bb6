#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the engine's own content types ("ObjectTemplate", "Scene"). The content database
// calls it when made; call it too where types are registered without one. Game modules follow
// the same pattern with a function of their own (see TypeRegistry.hpp), called from the
// executable's start-up and from the test fixtures.
void RegisterPlatformTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
