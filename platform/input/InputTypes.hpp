#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the input components ("PhysicsRaycaster") for scenes and templates.
void RegisterInputTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
