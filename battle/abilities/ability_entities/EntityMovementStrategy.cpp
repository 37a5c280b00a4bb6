/*
 * Moves an ability entity's transform once per fixed step, by copying the target's position or by
 * flying along a direction. The flying strategies get a unit or zero direction from
 * DirectionBetween and hand it to ApplyMovement, which shifts and turns the entity. Both read the
 * entity's position in their constructors, so it must be placed before they are made.
 */
#include "battle/abilities/ability_entities/EntityMovementStrategy.hpp"

#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel {

namespace {
constexpr float kZeroLength = 0.00001f;
}

Engine::Vector3 EntityMovementStrategy::DirectionBetween(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Vector3 delta{to.x - from.x, to.y - from.y, 0.0f};
  const float length = delta.magnitude();
  // Points this close would mean dividing by almost zero; the zero vector instead makes
  // ApplyMovement leave the position unchanged.
  return length <= kZeroLength ? Engine::Vector3::zero() : delta / length;
}

void EntityMovementStrategy::ApplyMovement(Engine::Vector3 direction, float speed, float fixedDeltaTime) {
  if (speed <= 0.0f) return;
  const Engine::Vector3 step = direction * speed * fixedDeltaTime;
  Engine::Transform& transform = entity.transform();
  transform.SetPosition(transform.position() + step);
  transform.SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::forward(), step));
}

void CopyTargetEntityMovementStrategy::Move(float) {
  Core::Entities::Entity* current = target.Get();
  // Only existence is asked here, not IsValidTarget, so a target that is no longer valid is still
  // followed while its object exists.
  if (!current) return;
  const Engine::Vector2 position = current->GetLogicPosition();
  entity.transform().SetPosition(Engine::Vector3{position.x, position.y, 0.0f});
}

ChaseTargetEntityMovementStrategy::ChaseTargetEntityMovementStrategy(AbilityEntity& entity,
                                                                     Core::Entities::Entity* target, float speed)
    : EntityMovementStrategy(entity, target),
      speed_(speed),
      targetPosition_(target ? target->GetLogicPosition() : entity.GetLogicPosition()),
      originalEntityPosition_(entity.GetLogicPosition()) {}

void ChaseTargetEntityMovementStrategy::Move(float fixedDeltaTime) {
  Core::Entities::Entity* current = target.Get();
  if (current && current->IsValidTarget()) targetPosition_ = current->GetLogicPosition();
  // The entity's present position plays no part, so it does not turn back after passing the
  // target. Made at (0, 0) with the target now at (0, 5), it moves along (0, 1) wherever it has
  // got to.
  ApplyMovement(DirectionBetween(originalEntityPosition_, targetPosition_), speed_, fixedDeltaTime);
}

DirectionalEntityMovementStrategy::DirectionalEntityMovementStrategy(AbilityEntity& entity,
                                                                     Core::Entities::Entity* target, float speed)
    : EntityMovementStrategy(entity, target),
      direction_(DirectionBetween(entity.GetLogicPosition(),
                                  target ? target->GetLogicPosition() : entity.GetLogicPosition())),
      speed_(speed) {}

void DirectionalEntityMovementStrategy::Move(float fixedDeltaTime) { ApplyMovement(direction_, speed_, fixedDeltaTime); }

}  // namespace Vantorel
