/*
 * Builds a playable board on a manually stepped engine and runs a fight on it to its decision. The
 * constructor registers the services, loads the three roster cards and creates the board with its
 * agent system and team parents; the units service is then pointed at those objects. Spawn relies
 * on all of that, and Fight expects the units to be there already, since it enters Combat at once
 * and stops when a team is empty.
 */
#include "tests/battle/scenarios/RosterBattle.hpp"

#include <gtest/gtest.h>

#include "app_core/game_states/GameState.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "platform/text/Format.hpp"
#include "tests/support/battle/BattleServices.hpp"
#include "tests/support/battle/FlatProgression.hpp"

namespace Vantorel::Testing::Scenarios {
namespace {

using ServiceLocator::GameServices;

template <class T>
std::shared_ptr<T> Load(EngineHost& host, const std::string& address) {
  // The request is made first and a frame is stepped before the result is read, so that the load
  // can finish.
  auto load = host.Content().LoadAssetAsync<T>(address);
  host.StepFrame();
  return load.GetResult();
}

}  // namespace

RosterBattle::RosterBattle(int columns, int rows) : grid(std::make_shared<CellGrid>(columns, rows)) {
  host_ = std::make_unique<EngineHost>();

  auto services = RegisterBattleServices(*host_, logger, stage, grid, cards, units);
  states = services.states;
  entities = services.entities;

  for (const char* id : {"002", "003", "004"}) {
    auto config = Load<UnitCardConfig>(*host_, std::string("cards/") + id);
    configs_[config->ID()] = config;
    cards->cards[config->ID()] = std::make_shared<UnitCard>(config);
  }

  board_ = Engine::GameObject::Create("Board");
  agents_ = board_->AddComponent<Engine::AgentSystem>();
  playerParent_ = Engine::GameObject::Create("Player Units", board_);
  enemiesParent_ = Engine::GameObject::Create("Enemy Units", board_);
  // Both references have to be set before the first Spawn, which goes through the same units
  // service.
  units->SetReferenceToTeamParents(&playerParent_->transform(), &enemiesParent_->transform());
  units->SetReferenceToAgentSystem(agents_);

  GameServices::SetInitialized();
  SetState(GameStateNames::PlayerGridPreparation);
}

// The engine goes first, while the services and configs_ still exist; configs_ is declared after
// host_ and would otherwise be destroyed before it.
RosterBattle::~RosterBattle() { host_.reset(); }

RosterBattle::BoardUnit* RosterBattle::Spawn(const std::string& cardId, Team team, Engine::Vector2Int cell) {
  // An id outside the loaded roster makes at() throw std::out_of_range here.
  BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, logger, stage), 0, configs_.at(cardId));
  auto spawn = units->SpawnBoardUnit(args, team, Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt);
  if (!spawn.IsCompleted()) {
    ADD_FAILURE() << "the spawn of " << cardId << " did not finish at once";
    return nullptr;
  }
  return spawn.GetResult().Get();
}

RoomOutcome RosterBattle::Fight(int maxFrames) {
  RoomOutcome outcome;
  SetState(GameStateNames::Combat);
  // A negative count means that maxFrames ran out; the outcome then goes back undecided, with no
  // survivors and the state still Combat.
  outcome.frames = host_->StepUntil([this] { return !units->BothTeamsHaveUnits(); }, maxFrames);
  outcome.decided = outcome.frames >= 0;
  if (!outcome.decided) return outcome;
  // If both teams lose their last unit in the same frame, this is false and the room counts as a
  // defeat.
  outcome.won = units->AreThereUnitsFromTeam(Team::Player);
  // The stage ends the encounter before it leaves the fight.
  stage->onEncounterFinished.Invoke();
  SetState(outcome.won ? GameStateNames::RoomVictory : GameStateNames::RoomDefeat);
  for (Team team : {Team::Player, Team::Enemies}) {
    for (BoardUnit* unit : units->GetTeamUnits(team, nullptr, true)) {
      const float health = unit->AttributesController()->GetAttributeValue(Core::Attributes::AttributeType::HealthCurrent);
      // Without the engine's instance id, which differs from one run to the next.
      const std::string& name = unit->gameObject().name();
      // Cuts the name at its last " (id:"; a name without that mark stays whole, because rfind
      // then gives npos. A health of 480 is written as "480.000".
      outcome.survivors.push_back(name.substr(0, name.rfind(" (id:")) + ": " + Engine::Format("{0:F3}", health));
    }
  }
  // Let what the end of the room started (deaths, destroyed entities) run out.
  host_->StepFrames(180);
  return outcome;
}

void RosterBattle::SetState(GameStateNames state) {
  auto change = states->SetState(state);
  if (!change.IsCompleted()) ADD_FAILURE() << "the state change did not finish at once";
  change.GetResult();
}

}  // namespace Vantorel::Testing::Scenarios
