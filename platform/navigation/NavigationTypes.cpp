/*
 * Adds the agent component and the system that moves it to whichever registry the caller passes
 * in.
 */
#include "platform/navigation/NavigationTypes.hpp"

#include "platform/navigation/AgentSystem.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, NavMeshAgent);
  ENGINE_REGISTER_TYPE(registry, AgentSystem);
}

}  // namespace Engine
