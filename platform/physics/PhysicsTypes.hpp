#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the physics components ("SphereCollider", "BoxCollider") for scenes and templates.
void RegisterPhysicsTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
