#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

class AbilityEntity;

// Moves an ability entity in each fixed step once its warm-up is over.
class EntityMovementStrategy {
 public:
  virtual ~EntityMovementStrategy() = default;

  virtual void Move(float fixedDeltaTime) = 0;

 protected:
  EntityMovementStrategy(AbilityEntity& entity, Core::Entities::Entity* target) : entity(entity), target(target) {}

  // Moves by direction x speed x dt and turns the entity to look along the forward axis with
  // the step as its up direction, so that flat sprites face their travel. Nothing for a speed
  // of 0 or less.
  void ApplyMovement(Engine::Vector3 direction, float speed, float fixedDeltaTime);
  // The normalised direction from one point to another; zero when they (nearly) coincide.
  static Engine::Vector3 DirectionBetween(Engine::Vector2 from, Engine::Vector2 to);

  AbilityEntity& entity;
  Engine::Ref<Core::Entities::Entity> target;
};

// Stays where it was spawned.
class StaticEntityMovementStrategy final : public EntityMovementStrategy {
 public:
  StaticEntityMovementStrategy(AbilityEntity& entity, Core::Entities::Entity* target)
      : EntityMovementStrategy(entity, target) {}
  void Move(float) override {}
};

// Stands on the target, wherever it goes; stays where it last was once the target is gone.
class CopyTargetEntityMovementStrategy final : public EntityMovementStrategy {
 public:
  CopyTargetEntityMovementStrategy(AbilityEntity& entity, Core::Entities::Entity* target)
      : EntityMovementStrategy(entity, target) {}
  void Move(float fixedDeltaTime) override;
};

// Flies at the target: the direction runs from where the entity was made to where the target
// is now (or last was, once it is no longer a valid target), not from where the entity is.
class ChaseTargetEntityMovementStrategy final : public EntityMovementStrategy {
 public:
  ChaseTargetEntityMovementStrategy(AbilityEntity& entity, Core::Entities::Entity* target, float speed);
  void Move(float fixedDeltaTime) override;

  float speed() const { return speed_; }
  Engine::Vector2 targetPosition() const { return targetPosition_; }
  Engine::Vector2 originalEntityPosition() const { return originalEntityPosition_; }

 private:
  float speed_;
  Engine::Vector2 targetPosition_;
  Engine::Vector2 originalEntityPosition_;
};

// Flies straight on in the direction of the target as it was when the entity was made.
class DirectionalEntityMovementStrategy final : public EntityMovementStrategy {
 public:
  DirectionalEntityMovementStrategy(AbilityEntity& entity, Core::Entities::Entity* target, float speed);
  void Move(float fixedDeltaTime) override;

  Engine::Vector3 direction() const { return direction_; }
  float speed() const { return speed_; }

 private:
  Engine::Vector3 direction_;
  float speed_;
};

}  // namespace Vantorel
