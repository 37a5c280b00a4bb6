/*
 * Answers which entities an ability entity touches, either by measuring the distance to one known
 * target or by asking the physics system for overlapping colliders. Both ways refill the shared
 * candidates vector and return a reference to it, so a caller that needs the result after the next
 * call must copy it.
 */
#include "battle/abilities/ability_entities/EntityHitCheckStrategy.hpp"

#include <array>

#include "app_core/constants/GameConstants.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/entities/Entity.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace Vantorel {

const std::vector<Core::Entities::Entity*>& DistanceEntityHitCheckStrategy::HitCheck() {
  candidates.clear();
  Core::Entities::Entity* target = originalTarget.Get();
  if (!target || !target->IsValidTarget()) return candidates;
  targetPosition_ = target->GetLogicPosition();
  const float reach = HitCheckRadius() + target->GetHitColliderRadius();
  // Squares are compared to spare a square root, and touching counts as a hit: radii 0.5 and 0.3
  // hit up to a squared distance of 0.64.
  if ((entity.GetLogicPosition() - targetPosition_).sqrMagnitude() <= reach * reach) candidates.push_back(target);
  return candidates;
}

const std::vector<Core::Entities::Entity*>& CollisionEntityHitCheckStrategy::HitCheck() {
  static_assert(HitResultBufferSize == Constants::GameConstants::Gameplay::DefaultCollisionTargetsLimit);
  candidates.clear();
  std::array<Engine::SphereCollider*, HitResultBufferSize> hitResultBuffer{};
  const Engine::Vector2 position = entity.GetLogicPosition();
  const int count = Engine::Physics::OverlapSphereNonAlloc(Engine::Vector3{position.x, position.y, 0.0f},
                                                           HitCheckRadius(), hitResultBuffer);
  for (int i = 0; i < count; ++i) {
    auto* hit = hitResultBuffer[static_cast<size_t>(i)]->GetComponentInParent<Core::Entities::Entity>();
    // A collider with no Entity above it gives null and is skipped.
    if (!hit || hit == actor.Get() || !hit->IsAlive()) continue;
    candidates.push_back(hit);
  }
  return candidates;
}

}  // namespace Vantorel
