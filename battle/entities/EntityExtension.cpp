/*
 * Names an entity for log lines even when the pointer is null or the entity is destroyed or dead.
 */
#include "battle/entities/EntityExtension.hpp"

#include "battle/entities/Entity.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Entities {

std::string EntityExtension::GetName(const Entity* entity) {
  if (!entity || entity->IsDestroyed() || !entity->IsAlive()) return "DECEASED";
  return entity->gameObject().name();
}

}  // namespace Vantorel::Core::Entities
