#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the content types of every engine module (the content's own, render, UI, input,
// audio...): each module has a registration of its own, and only the runtime, above them all,
// knows every one. The engine runtime calls it before it reads content; call it too where types
// are registered without one. Game modules follow the same pattern with a function of their own
// (see TypeRegistry.hpp), called from the executable's start-up and from the test fixtures.
void RegisterPlatformTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
