#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "battle/units/EntityService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/battle/CardCatalog.hpp"
#include "tests/support/battle/CellGrid.hpp"
#include "tests/support/battle/RecordingLogger.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::Scenarios {

// How a room of the default roster ended.
struct RoomOutcome {
  bool decided = false;
  bool won = false;         // the player's side is the one left
  int frames = 0;           // from the start of the fight to the decision
  std::vector<std::string> survivors;  // "[P] Ironhide(002)-T1-L1-R1: 480.000", in registry order
};

// A room of the game's own content (cards, abilities, effects, templates and the default unit
// graph) without the stage: the engine on a manual clock, the services a unit reaches through
// the service locator, and a stand-in for the stage's decision of the room.
class RosterBattle {
 public:
  using Team = Core::Units::Teams::Teams;
  using BoardUnit = Core::Units::BoardUnit;

  RosterBattle(int columns, int rows);
  ~RosterBattle();
  RosterBattle(const RosterBattle&) = delete;
  RosterBattle& operator=(const RosterBattle&) = delete;

  EngineHost& Host() { return *host_; }
  // The board's agent system: a test may change its settings before the first spawn.
  Engine::AgentSystem& Agents() { return *agents_; }
  // Every unit object under the board, registered or not.
  std::vector<BoardUnit*> UnitsOnBoard() const { return board_->GetComponentsInChildren<BoardUnit>(true); }
  // A card of the roster ("002", "003", "004") for a team at a cell; set up at once.
  BoardUnit* Spawn(const std::string& cardId, Team team, Engine::Vector2Int cell);
  // Starts the fight and steps frames of 1/60 s until one team has no units left, or
  // maxFrames; then ends the encounter and enters RoomVictory or RoomDefeat as the stage does.
  RoomOutcome Fight(int maxFrames);

  // A locator of the fight's own, the one found before back once the world is gone.
  ScopedGameServices locator;
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();
  std::shared_ptr<CellGrid> grid;
  std::shared_ptr<CardCatalog> cards = std::make_shared<CardCatalog>();
  std::shared_ptr<Core::Units::BoardUnitsService> units = std::make_shared<Core::Units::BoardUnitsService>();
  std::shared_ptr<Core::Entities::EntityService> entities;
  std::shared_ptr<GameStatesService<GameStateNames>> states;

 private:
  void SetState(GameStateNames state);

  std::unique_ptr<EngineHost> host_;
  Engine::GameObject* board_ = nullptr;
  Engine::AgentSystem* agents_ = nullptr;
  Engine::GameObject* playerParent_ = nullptr;
  Engine::GameObject* enemiesParent_ = nullptr;
  std::map<std::string, std::shared_ptr<UnitCardConfig>> configs_;
};

}  // namespace Vantorel::Testing::Scenarios
