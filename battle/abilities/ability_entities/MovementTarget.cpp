/*
 * Lets a movement treat an entity and a fixed point alike. The getters ask the live entity first
 * and otherwise return the values stored when the target was made.
 */
#include "battle/abilities/ability_entities/MovementTarget.hpp"

#include "battle/entities/Entity.hpp"

namespace Vantorel {

MovementTarget MovementTarget::OfEntity(Core::Entities::Entity* entity) {
  MovementTarget target;
  target.entity_ = entity;
  if (entity) {
    target.point_ = entity->GetLogicPosition();
    target.radius_ = entity->GetNavigationColliderRadius();
  }
  return target;
}

MovementTarget MovementTarget::AtPoint(Engine::Vector2 point) {
  MovementTarget target;
  target.isPoint_ = true;
  target.point_ = point;
  return target;
}

bool MovementTarget::IsValidTarget() const {
  // Tested first because a point has no entity, and the check below would report it as invalid.
  if (isPoint_) return true;
  Core::Entities::Entity* current = entity_.Get();
  return current && current->IsValidTarget();
}

Engine::Vector2 MovementTarget::GetLogicPosition() const {
  if (Core::Entities::Entity* current = entity_.Get()) return current->GetLogicPosition();
  return point_;
}

float MovementTarget::GetNavigationColliderRadius() const {
  if (Core::Entities::Entity* current = entity_.Get()) return current->GetNavigationColliderRadius();
  return radius_;
}

}  // namespace Vantorel
