/*
 * Enters PhysicsRaycaster in the given registry, the one type listed here.
 */
#include "platform/input/InputTypes.hpp"

#include "platform/input/PhysicsRaycaster.hpp"

namespace Engine {

void RegisterInputTypes(TypeRegistry& registry) { ENGINE_REGISTER_TYPE(registry, PhysicsRaycaster); }

}  // namespace Engine
