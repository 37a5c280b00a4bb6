/*
 * Sets up the scene that ability tests run in. AbilityWorld builds on an EffectWorld, takes its
 * caster and target, and registers a TestEntityService in the service locator, so code that asks
 * the locator for an IEntityService gets bare ability entities. The service records those entities
 * and forwards board units to the entity service the effect world already holds. DamageEffect and
 * Config build the inputs for AbilityFactory::Build.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/Ability.hpp"
#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/abilities/AbilityFactory.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/entities/IEntityService.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/battle/effects/EffectWorld.hpp"

namespace Vantorel::Testing::Abilities {

using Core::Attributes::AttributeType;
using Core::Units::BoardUnit;
using Effects::Damage;
using Team = Core::Units::Teams::Teams;

// Makes bare ability entities (no debug circle) and keeps each one it made; board units come
// from the game's entity service.
class TestEntityService final : public Core::Entities::IEntityService {
 public:
  explicit TestEntityService(std::shared_ptr<Core::Entities::IEntityService> units) : units_(std::move(units)) {}

  Core::Entities::Entity* SpawnAbilityEntity(Engine::Vector3 position, Engine::Transform* parent) override {
    Engine::GameObject* object = Engine::GameObject::Create("AbilityEntity", parent ? &parent->gameObject() : nullptr);
    object->transform().SetPosition(position);
    auto* entity = object->AddComponent<AbilityEntity>();
    // A destroyed entity keeps its slot, so the indices of later entities do not shift.
    spawned.emplace_back(entity);
    return entity;
  }
  BoardUnit* SpawnBoardUnitEntity(Engine::Vector2Int gridIndex, Engine::Transform* parent) override {
    return units_->SpawnBoardUnitEntity(gridIndex, parent);
  }

  std::vector<Engine::Ref<AbilityEntity>> spawned;

 private:
  std::shared_ptr<Core::Entities::IEntityService> units_;
};

// Dummies on the test grid (cell (x, y) centred at (x + 0.5, y + 0.5); navigation radius 0.4, hit
// radius 0.5) and ability entities made by TestEntityService.
struct AbilityWorld {
  // The body runs after the members are initialised, so `entities` already wraps the effect
  // world's own service when it is registered.
  AbilityWorld() {
    ServiceLocator::GameServices::RegisterService<Core::Entities::IEntityService>(entities);
  }

  Units::UnitWorld& Units() { return effects.world; }
  BoardUnit* Spawn(Team team, Engine::Vector2Int cell, const std::string& card = "T01") {
    return Units().Spawn(card, team, cell);
  }
  void Step(int frames, double dt = Testing::EngineHost::kFrame60) { Units().Host().StepFrames(frames, dt); }
  float Health(const BoardUnit& unit) const { return effects.Health(unit); }
  // Null means either that nothing was spawned at this index or that the entity has since been
  // destroyed.
  AbilityEntity* Entity(size_t index) const {
    return index < entities->spawned.size() ? entities->spawned[index].Get() : nullptr;
  }

  // Must stay the first member: caster, target and entities are all initialised from it, in
  // declaration order.
  Effects::EffectWorld effects;
  BoardUnit* caster = effects.caster;  // player at cell (0, 0)
  BoardUnit* target = effects.target;  // enemy at cell (1, 0)
  std::shared_ptr<TestEntityService> entities = std::make_shared<TestEntityService>(effects.world.entities);
};

inline Core::Effects::EffectArgs DamageEffect(float amount) {
  Core::Effects::EffectArgs args;
  args.effectType = Core::Effects::EffectType::AttributeEffect;
  args.attributeEffectArgs = Damage(amount);
  return args;
}

// Fields not set here keep their AbilityConfig defaults; tests fill in chain or movement arguments
// before they build the ability.
inline std::shared_ptr<AbilityConfig> Config(const std::string& id, AbilityType type,
                                             std::vector<Core::Effects::EffectArgs> effects = {}) {
  auto config = std::make_shared<AbilityConfig>();
  config->id = id;
  config->type = type;
  config->effectArgs = std::move(effects);
  return config;
}

}  // namespace Vantorel::Testing::Abilities
