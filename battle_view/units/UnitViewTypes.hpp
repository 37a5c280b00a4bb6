#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::View::Units {

// The battle's unit and ability views: their components, metadata assets and the operations
// their templates wire.
void RegisterUnitViewTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel::View::Units
