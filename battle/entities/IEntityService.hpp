#pragma once

#include "platform/core/Vector.hpp"

namespace Engine {
class Transform;
}

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::Core::Entities {

class Entity;

// Makes the scene objects of fights from their templates.
class IEntityService {
 public:
  virtual ~IEntityService() = default;

  // A new ability entity at the position, with no rotation, under the parent (or at the scene's
  // top level); set up by its ability afterwards. Returns its entity component.
  virtual Entity* SpawnAbilityEntity(Engine::Vector3 position, Engine::Transform* parent) = 0;
  // A new board unit at the centre of the grid cell, with no rotation, under the parent; not set
  // up yet.
  virtual Units::BoardUnit* SpawnBoardUnitEntity(Engine::Vector2Int gridIndex, Engine::Transform* parent) = 0;
};

}  // namespace Vantorel::Core::Entities
