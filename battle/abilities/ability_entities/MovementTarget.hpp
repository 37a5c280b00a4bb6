#pragma once

#include "battle/entities/ITarget.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

// What a forced movement heads for: an entity, followed while it exists, or a fixed point
// (always valid, no radius).
class MovementTarget final : public Core::Units::AI::ITarget {
 public:
  static MovementTarget OfEntity(Core::Entities::Entity* entity);
  static MovementTarget AtPoint(Engine::Vector2 point);

  // A gone entity is no valid target.
  bool IsValidTarget() const override;
  // A gone entity's last known position.
  Engine::Vector2 GetLogicPosition() const override;
  float GetNavigationColliderRadius() const override;

  Core::Entities::Entity* entity() const { return entity_.Get(); }

 private:
  MovementTarget() = default;

  bool isPoint_ = false;
  Engine::Ref<Core::Entities::Entity> entity_;
  Engine::Vector2 point_;
  float radius_ = 0.0f;
};

}  // namespace Vantorel
