#pragma once

#include <memory>

#include "battle/entities/IEntityService.hpp"
#include "platform/async/Task.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Vantorel::Core::Entities {

// Holds the two entity templates for the life of the service and instantiates them.
class EntityService final : public IEntityService {
 public:
  // Loads the ability-entity template and then the board-unit template from the running content
  // database, one after the other; a failed load fails the task.
  static Engine::Task<std::shared_ptr<EntityService>> Create();

  // Both throw std::runtime_error, after taking the new object away again, when the template
  // has no component of the expected kind.
  Entity* SpawnAbilityEntity(Engine::Vector3 position, Engine::Transform* parent) override;
  // Fails with the grid's error, before anything is made, when no grid controller is registered.
  Units::BoardUnit* SpawnBoardUnitEntity(Engine::Vector2Int gridIndex, Engine::Transform* parent) override;

 private:
  std::shared_ptr<Engine::ObjectTemplate> abilityEntityTemplate_;
  std::shared_ptr<Engine::ObjectTemplate> boardUnitTemplate_;
};

}  // namespace Vantorel::Core::Entities
