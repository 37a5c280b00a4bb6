/*
 * Loads two object templates once, then stamps out ability entities and board units from them.
 * Create is what fills the templates, and the spawn methods use them unchecked, so a service must
 * come from Create before anything is spawned.
 */
#include "battle/units/EntityService.hpp"

#include <stdexcept>
#include <string>

#include "app_core/constants/GameConstants.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/stage_link/GridControllerLocator.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Entities {
namespace {

// Returns the wanted component of a freshly made object. If there is none, the object is destroyed
// before the throw, so a wrong template leaves no stray object behind.
template <class T>
T* RequireComponent(Engine::GameObject* spawned, const char* templateName, const char* componentName) {
  if (T* component = spawned->GetComponent<T>()) return component;
  Engine::Object::Destroy(spawned);
  throw std::runtime_error(std::string("The ") + templateName + " template has no " + componentName + " component");
}

}  // namespace

Engine::Task<std::shared_ptr<EntityService>> EntityService::Create() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("EntityService::Create needs a running content database");
  auto service = std::make_shared<EntityService>();
  auto abilityEntity =
      content->LoadAssetAsync<Engine::ObjectTemplate>(Constants::GameConstants::Entity::AbilityEntityTemplateKey);
  service->abilityEntityTemplate_ = co_await abilityEntity;
  // The database is looked up again because it may have gone away or been replaced while the first
  // load was awaited; the old pointer must not be reused.
  content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("EntityService::Create: the content database went away");
  auto boardUnit =
      content->LoadAssetAsync<Engine::ObjectTemplate>(Constants::GameConstants::Entity::BoardUnitEntityTemplateKey);
  service->boardUnitTemplate_ = co_await boardUnit;
  co_return service;
}

Entity* EntityService::SpawnAbilityEntity(Engine::Vector3 position, Engine::Transform* parent) {
  Engine::GameObject* spawned = abilityEntityTemplate_->Instantiate(parent, position);
  return RequireComponent<Entity>(spawned, "ability-entity", "entity");
}

Units::BoardUnit* EntityService::SpawnBoardUnitEntity(Engine::Vector2Int gridIndex, Engine::Transform* parent) {
  // The cell is turned into a world position before the object is made, so a failing grid lookup
  // leaves nothing to undo.
  auto grid = GridControllerLocator::Instance();
  const Engine::Vector3 cellCentre = grid->FromCellIndexToCellCenterWorldPosition(gridIndex);
  Engine::GameObject* spawned = boardUnitTemplate_->Instantiate(parent, cellCentre);
  return RequireComponent<Units::BoardUnit>(spawned, "board-unit", "BoardUnit");
}

}  // namespace Vantorel::Core::Entities
