#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the economy's content types: the credit configuration, the credit buyables and the
// energy configuration.
void RegisterEconomyTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
