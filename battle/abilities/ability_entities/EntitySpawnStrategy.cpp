/*
 * Reads the entity's position at each call rather than storing it, so the spawn point follows the
 * entity until it is asked for.
 */
#include "battle/abilities/ability_entities/EntitySpawnStrategy.hpp"

#include "battle/entities/Entity.hpp"

namespace Vantorel {

Engine::Vector3 EntityPositionEntitySpawnStrategy::GetSpawnPosition() const {
  const Core::Entities::Entity* entity = entity_.Get();
  if (!entity) return Engine::Vector3::zero();
  const Engine::Vector2 position = entity->GetLogicPosition();
  return {position.x, position.y, 0.0f};
}

}  // namespace Vantorel
