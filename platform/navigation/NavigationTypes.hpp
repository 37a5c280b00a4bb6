#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the navigation components ("NavMeshAgent", "AgentSystem") for scenes and templates.
void RegisterNavigationTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
