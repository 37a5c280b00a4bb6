#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

// Where an ability entity appears.
class EntitySpawnStrategy {
 public:
  virtual ~EntitySpawnStrategy() = default;

  virtual Engine::Vector3 GetSpawnPosition() const = 0;
};

// On an entity: its logic position, at z 0 (the origin once the entity is gone).
class EntityPositionEntitySpawnStrategy final : public EntitySpawnStrategy {
 public:
  explicit EntityPositionEntitySpawnStrategy(Core::Entities::Entity* entity) : entity_(entity) {}

  Engine::Vector3 GetSpawnPosition() const override;

 private:
  Engine::Ref<Core::Entities::Entity> entity_;
};

}  // namespace Vantorel
