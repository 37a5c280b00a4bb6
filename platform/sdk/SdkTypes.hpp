#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the outside-SDK stand-ins' components: the attribution SDK's "SingularSdkComponent".
void RegisterSdkTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
