#pragma once

#include <map>
#include <memory>
#include <utility>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "battle_view/board/GridController.hpp"
#include "platform/render/Tilemap.hpp"
#include "stages/grid/CustomGridTile.hpp"
#include "stages/grid/IMergeService.hpp"
#include "tests/battle_view/board/BoardFixture.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace Vantorel::Testing::Board {

using Vantorel::GridController;
using Team = Core::Units::Teams::Teams;
using BoardUnit = Core::Units::BoardUnit;

// Says two units merge when the test named them as a pair.
class PairMerge final : public IMergeService {
 public:
  std::pair<const BoardUnit*, const BoardUnit*> pair{nullptr, nullptr};
  bool IsMergePossible(const BoardUnit* a, const BoardUnit* b) const override {
    return a && b && a == pair.first && b == pair.second;
  }
  Engine::Task<BoardUnit*> MergeUnits(BoardUnit*, BoardUnit*, const IGridController&) override { co_return nullptr; }
  Engine::Task<std::pair<bool, BoardUnit*>> TryMergeUnits(BoardUnit*, BoardUnit*, const IGridController&) override {
    co_return std::pair<bool, BoardUnit*>{false, nullptr};
  }
  void GetMergeableUnits(const BoardUnit*, std::vector<BoardUnit*>&, std::vector<BoardUnit*>&) const override {}
};

// The game's room grid of 5 × 9 cells from (-2, -4) to (2, 4), one world unit each (cell (x, y)
// has its centre at (x + 0.5, y + 0.5)): player rows y -4..-1, a neutral row y 0, enemy rows
// y 1..4. On each side the front row is for tanks, then melee, then ranged, and the back row is
// role-free. A droppable area covers the whole board. Units are plain board units registered
// with the real board-units service, so the grid gives the player's their draggables.
struct GridFixture {
  static UnitRoles RoleOfRow(int distanceFromMiddle) {
    switch (distanceFromMiddle) {
      case 1:
        return UnitRoles::Tank;
      case 2:
        return UnitRoles::Melee;
      case 3:
        return UnitRoles::Ranged;
      default:
        return UnitRoles::Neutral;
    }
  }

  GridFixture() {
    ServiceLocator::GameServices::RegisterService<BrannicGames::ILogger>(logger);
    ServiceLocator::GameServices::RegisterService<Core::Units::IBoardUnitsService>(units);
    ServiceLocator::GameServices::RegisterService<GameStatesService<GameStateNames>>(states);
    ServiceLocator::GameServices::RegisterService<IMergeService>(merge);

    area = board.Area("Board", {0.5f, 0.5f, 0}, {5, 9});
    Engine::GameObject* object = Engine::GameObject::Create("Room grid");
    object->SetActive(false);
    tilemap = object->AddComponent<Engine::Tilemap>();
    for (int y = -4; y <= 4; ++y) {
      for (int x = -2; x <= 2; ++x) {
        auto tile = std::make_shared<CustomGridTile>();
        tile->team = y < 0 ? Team::Player : (y > 0 ? Team::Enemies : Team::Neutral);
        tile->specificRole = RoleOfRow(y < 0 ? -y : y);
        tilemap->SetTile({x, y, 0}, tile);
      }
    }
    grid = object->AddComponent<GridController>();
    grid->tilemap = tilemap;
    grid->droppableArea = area;
    object->SetActive(true);
    ServiceLocator::GameServices::SetInitialized();
    board.host.StepFrame();
  }

  BoardUnit* Unit(const std::string& name, Team team, Engine::Vector2Int cell) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetLayer(Engine::LayerMask::NameToLayer(Vantorel::PhysicsLayer::BoardUnitLayerName));
    object->AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 0.8f});
    auto* unit = object->AddComponent<BoardUnit>();
    unit->SetTeam(team);
    units->RegisterUnit(unit);
    EXPECT_TRUE(grid->TryToPutAtPosition(cell, unit));
    return unit;
  }

  static Engine::Vector3 Centre(Engine::Vector2Int cell) {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
  }

  // A drag of the unit on `from` to the centre of `to`, released there.
  void Drag(Engine::Vector2Int from, Engine::Vector2Int to, int pointer = 0) {
    board.Events().PressAtWorld(pointer, Centre(from));
    board.Events().MoveAtWorld(pointer, Centre(from) + Engine::Vector3{0.1f, 0, 0});
    board.Events().MoveAtWorld(pointer, Centre(to));
    board.Events().ReleaseAtWorld(pointer, Centre(to));
    board.host.StepFrame();
  }

  void EnterState(GameStateNames state) { states->OnStateChanged.Invoke(state, nullptr); }

  ScopedGameServices locator;
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<Core::Units::BoardUnitsService> units = std::make_shared<Core::Units::BoardUnitsService>();
  std::shared_ptr<GameStatesService<GameStateNames>> states = GameStatesService<GameStateNames>::Create({}, logger);
  std::shared_ptr<PairMerge> merge = std::make_shared<PairMerge>();
  BoardFixture board;
  DroppableAreaController* area = nullptr;
  Engine::Tilemap* tilemap = nullptr;
  GridController* grid = nullptr;
};

}  // namespace Vantorel::Testing::Board
