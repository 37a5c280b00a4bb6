#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::Core::VisualDebug {

// Registers the debug drawer components templates name.
void RegisterDebugDrawerTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel::Core::VisualDebug
