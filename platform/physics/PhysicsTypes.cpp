/*
 * Makes the sphere and box collider types known to the given registry under their class names.
 */
#include "platform/physics/PhysicsTypes.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, SphereCollider);
  ENGINE_REGISTER_TYPE(registry, BoxCollider);
}

}  // namespace Engine
