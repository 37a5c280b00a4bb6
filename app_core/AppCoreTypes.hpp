#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the application core's content types and components, with the operations designer
// events can call. The executable's start-up and the test fixtures call it once.
void RegisterAppCoreTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
