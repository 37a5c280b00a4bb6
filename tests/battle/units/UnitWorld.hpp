#pragma once

#include <cmath>
#include <filesystem>
#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "battle/units/EntityService.hpp"
#include "tests/support/battle/GridWithoutPlacement.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "platform/content/Asset.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "tests/battle/units/RecordingAI.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/battle/CardCatalog.hpp"
#include "tests/support/battle/FlatProgression.hpp"
#include "tests/support/battle/RecordingLogger.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::Units {

// Cell (x, y) has its centre at (x + 0.5, y + 0.5).
class TestGrid final : public GridWithoutPlacement {
 public:
  Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cell) const override {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
  }
  Engine::Vector2Int FromWorldPositionToCellIndex(Engine::Vector3 world) const override {
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y))};
  }
  std::vector<Engine::Vector2> GetPossiblePositionsByPriority(Core::Units::Teams::Teams, UnitRoles, bool) const override {
    return {};
  }
  std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const override {
    return {{5.5f, 3.5f}, {-5.5f, -3.5f}};
  }
};

// A behaviour graph as a content asset of the tests' own ("$type": "TestBehaviourGraph"); empty.
class TestBehaviourGraph final : public Engine::Asset, public GraphContainer {};

// A battle without the stage: the engine on a manual clock over a content folder with the
// game's board-unit template (its AI swapped for RecordingAI and its graph for an empty test
// graph), the game's Ironhide card (002) and two test cards, and the services a unit reaches
// through the service locator.
//   "T01" Dummy:   one basic action (ability "poke"), no mana action; health 100.
//   "T02" Duelist: a basic action (ability "strike") then a skill (ability "burst"); health
//                  100, mana 100; mana per hit 10, when hit 5, over time 1, initial 0.5.
class UnitWorld {
 public:
  using Team = Core::Units::Teams::Teams;
  using BoardUnit = Core::Units::BoardUnit;

  // extraContent writes more content into the folder (or replaces some) before it is indexed.
  explicit UnitWorld(const std::function<void(const std::filesystem::path& root)>& extraContent = {});
  ~UnitWorld();
  UnitWorld(const UnitWorld&) = delete;
  UnitWorld& operator=(const UnitWorld&) = delete;

  EngineHost& Host() { return *host_; }
  std::shared_ptr<UnitCardConfig> Card(const std::string& id) const;
  BoardUnitArgs Args(const std::string& cardId, Engine::Vector2Int cell, int tier = 0) const;
  // Spawns through the board-units service and expects the spawn to finish at once.
  BoardUnit* Spawn(const std::string& cardId, Team team, Engine::Vector2Int cell = {0, 0}, int tier = 0,
                   Core::Units::BoardUnitSpawnOrigin origin = Core::Units::BoardUnitSpawnOrigin::Summon);
  void SetState(GameStateNames state);
  static RecordingAI& AI(BoardUnit& unit);

  // A locator of the fight's own, the one found before back once the world is gone.
  ScopedGameServices locator;
  TempFolder folder;
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();
  std::shared_ptr<TestGrid> grid = std::make_shared<TestGrid>();
  std::shared_ptr<CardCatalog> cards = std::make_shared<CardCatalog>();
  std::shared_ptr<Core::Units::BoardUnitsService> units = std::make_shared<Core::Units::BoardUnitsService>();
  std::shared_ptr<Core::Entities::EntityService> entities;
  std::shared_ptr<GameStatesService<GameStateNames>> states;
  Engine::GameObject* board = nullptr;
  Engine::GameObject* playerParent = nullptr;
  Engine::GameObject* enemiesParent = nullptr;
  Engine::AgentSystem* agents = nullptr;

 private:
  std::unique_ptr<EngineHost> host_;
  std::map<std::string, std::shared_ptr<UnitCardConfig>> configs_;
};

}  // namespace Vantorel::Testing::Units
