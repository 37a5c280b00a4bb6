#pragma once

#include <cmath>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

class AbilityEntity;

// Finds the entities an ability entity touches now, before its target filter.
class EntityHitCheckStrategy {
 public:
  virtual ~EntityHitCheckStrategy() = default;

  float HitCheckRadius() const { return hitCheckRadius_; }
  // The candidates of this step, in order; valid until the next call.
  virtual const std::vector<Core::Entities::Entity*>& HitCheck() = 0;

 protected:
  // A negative or non-finite radius (which overlap queries refuse) counts as 0.
  EntityHitCheckStrategy(AbilityEntity& entity, Core::Entities::Entity* originalTarget, float hitCheckRadius)
      : entity(entity),
        originalTarget(originalTarget),
        hitCheckRadius_(std::isfinite(hitCheckRadius) && hitCheckRadius > 0.0f ? hitCheckRadius : 0.0f) {}

  AbilityEntity& entity;
  Engine::Ref<Core::Entities::Entity> originalTarget;
  std::vector<Core::Entities::Entity*> candidates;

 private:
  float hitCheckRadius_;
};

// Only the original target, once the two hit circles touch.
class DistanceEntityHitCheckStrategy final : public EntityHitCheckStrategy {
 public:
  DistanceEntityHitCheckStrategy(AbilityEntity& entity, Core::Entities::Entity* originalTarget, float hitCheckRadius)
      : EntityHitCheckStrategy(entity, originalTarget, hitCheckRadius) {}

  const std::vector<Core::Entities::Entity*>& HitCheck() override;
  Engine::Vector2 targetPosition() const { return targetPosition_; }

 private:
  Engine::Vector2 targetPosition_;
};

// Every living entity with a collider the entity's sphere overlaps, but its own caster: an
// entity with several colliders is listed once per collider.
class CollisionEntityHitCheckStrategy final : public EntityHitCheckStrategy {
 public:
  static constexpr int HitResultBufferSize = 100;

  CollisionEntityHitCheckStrategy(AbilityEntity& entity, Core::Entities::Entity* actor,
                                  Core::Entities::Entity* originalTarget, float hitCheckRadius)
      : EntityHitCheckStrategy(entity, originalTarget, hitCheckRadius), actor(actor) {}

  const std::vector<Core::Entities::Entity*>& HitCheck() override;

 private:
  Engine::Ref<Core::Entities::Entity> actor;
};

}  // namespace Vantorel
