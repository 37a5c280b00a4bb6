/*
 * Retires an entity: targeting ends first, while its scene object still exists.
 */
#include "battle/entities/Entity.hpp"

#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Entities {

void Entity::DestroyEntity() {
  SetIsValidTarget(false);
  Engine::Object::Destroy(&gameObject());
}

}  // namespace Vantorel::Core::Entities
