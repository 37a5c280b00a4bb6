/*
 * Keeps per-team lists of weak unit handles in step with an agent system that limits how many
 * units can join the board. A spawn picks the card, has the entity service make the object, awaits
 * its set-up and then registers it, and registration takes a place in the agent system before the
 * unit is listed and announced. Deregistration and the full reset share one removal helper, which
 * can also park a dead player unit in a cache that lasts until the player team is cleared or
 * reset. The team parents must be set before a spawn; the agent system is optional, and without
 * one there is no limit.
 */
#include "battle/units/BoardUnitsService.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/entities/IEntityService.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Units {

using ServiceLocator::GameServices;
using Team = Teams::Teams;

// A null parent is stored without complaint; a later spawn for that team then throws before it
// makes an object.
void BoardUnitsService::SetReferenceToTeamParents(Engine::Transform* playerTeamParent,
                                                  Engine::Transform* enemiesTeamParent) {
  teamsTransformParentsDict_[Team::Player] = playerTeamParent;
  teamsTransformParentsDict_[Team::Enemies] = enemiesTeamParent;
}

void BoardUnitsService::SetReferenceToAgentSystem(Engine::AgentSystem* agentSystem) { agentSystem_ = agentSystem; }

// With no agent system set, or once it is destroyed, the board never counts as full.
bool BoardUnitsService::BoardIsFull() const {
  Engine::AgentSystem* system = agentSystem_.Get();
  return system && system->IsFull();
}

// Needs a live agent system, because it reads the limit from it unchecked. Both callers get here
// only after that system has reported itself full.
void BoardUnitsService::LogRefusal(const std::string& unitName, Team team) const {
  BattleLogger()->LogError(BrannicGames::GameLogTags::BOARDUNIT,
                           "Refused the unit '" + unitName + "' of team '" + Engine::EnumToString(team) +
                               "': the board already holds " + std::to_string(agentSystem_->Settings().maxAgents) +
                               " units, the most its agent system moves (maxAgents)");
}

bool BoardUnitsService::TryAddAgent(BoardUnit& unit) const {
  Engine::AgentSystem* system = agentSystem_.Get();
  Engine::NavMeshAgent* agent = unit.Agent();
  // A missing system, a unit without an agent and an agent already added all count as success, so
  // only a full system can refuse a unit.
  if (!system || !agent || system->Contains(agent)) return true;
  if (system->IsFull()) {
    LogRefusal(unit.gameObject().name(), unit.team());
    return false;
  }
  system->Add(agent);
  return true;
}

void BoardUnitsService::RemoveAgent(BoardUnit& unit) const {
  Engine::AgentSystem* system = agentSystem_.Get();
  Engine::NavMeshAgent* agent = unit.Agent();
  if (system && agent) system->Remove(agent);
}

// Registering the same unit twice leaves one entry and raises one event. The order matters: the
// agent's place is secured first, then the unit is listed, and listeners are told last, so they
// find it in the team queries.
void BoardUnitsService::RegisterUnit(BoardUnit* unit) {
  if (!unit || unit->IsDestroyed()) return;
  // Creates the team's entry if needed, and the entry stays even when the unit is refused below.
  UnitList& list = unitsByTeam_[unit->team()];
  if (std::any_of(list.begin(), list.end(), [unit](const Engine::Ref<BoardUnit>& held) { return held == unit; })) return;
  if (!TryAddAgent(*unit)) {
    // A unit that cannot move would stand on the board as a target that never fights: it goes.
    Engine::Object::Destroy(&unit->gameObject());
    return;
  }
  list.emplace_back(unit);
  onUnitRegistered_.Invoke(unit);
}

// Only a player unit that dies is cached. An enemy's death, or a player unit leaving for another
// reason, drops the handle outright.
void BoardUnitsService::DeregisterUnit(BoardUnit* unit, BoardUnitDeregistrationOrigin origin) {
  if (!unit) return;
  RemoveUnit(unit, origin == BoardUnitDeregistrationOrigin::Death && unit->team() == Team::Player, false);
}

void BoardUnitsService::RemoveUnit(BoardUnit* unit, bool keepCached, bool suppressEvent) {
  auto found = unitsByTeam_.find(unit->team());
  // A team that has no entry ends the call here: nothing is cached, no agent is removed and no
  // event is raised.
  if (found == unitsByTeam_.end()) return;
  if (keepCached) cachedUnits_.emplace_back(unit);
  // Handles of units destroyed without leaving read as empty; they go too.
  std::erase_if(found->second, [unit](const Engine::Ref<BoardUnit>& held) { return !held || held == unit; });
  RemoveAgent(*unit);
  // Raised last, so a listener that queries the team no longer finds the unit among the registered
  // ones.
  if (!suppressEvent) onUnitDeregistered_.Invoke(unit);
}

void BoardUnitsService::SetUnitAsWinCondition(BoardUnit* unit) { winConditionUnit_ = unit; }

// Forgets the units without destroying them and without raising the deregistered event. The team
// keeps an empty entry, so later queries for it log no warning.
void BoardUnitsService::ClearUnits(Team team) {
  if (auto found = unitsByTeam_.find(team); found != unitsByTeam_.end()) {
    // Agents must go before the list is cleared, since the handles are the way to reach them.
    for (auto& held : found->second) {
      if (BoardUnit* unit = held.Get()) RemoveAgent(*unit);
    }
    found->second.clear();
  }
  if (team == Team::Player) cachedUnits_.clear();
}

// Takes both the registered and the cached player units off the registry and the agent system,
// then resets each one. No event is raised, and the units must be registered again to be found by
// queries.
void BoardUnitsService::ResetPlayerUnits() {
  // Cached units whose object is gone are skipped here and dropped with the cache.
  for (BoardUnit* unit : GetTeamUnits(Team::Player, nullptr, false)) {
    if (auto found = unitsByTeam_.find(unit->team()); found != unitsByTeam_.end()) {
      std::erase_if(found->second, [unit](const Engine::Ref<BoardUnit>& held) { return !held || held == unit; });
    }
    RemoveAgent(*unit);
    unit->ResetUnit();
  }
  cachedUnits_.clear();
}

// Empties the registry for all teams silently, last registered unit first, and leaves the unit
// objects in place.
void BoardUnitsService::ResetService() {
  for (auto& [team, list] : unitsByTeam_) {
    // A copy is needed because RemoveUnit erases from the very list being walked.
    const UnitList held = list;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
      if (BoardUnit* unit = it->Get()) RemoveUnit(unit, false, true);
    }
    list.clear();
  }
  unitsByTeam_.clear();
  cachedUnits_.clear();
  // Destroyed units were skipped above and their agents could not be removed one by one, so the
  // system is emptied as a whole.
  if (Engine::AgentSystem* system = agentSystem_.Get()) system->Clear();
}

// The pointers are not owning and should not be kept, as a unit may be destroyed later. A team
// without an entry logs a warning, but the cached units may still be returned.
std::vector<BoardUnit*> BoardUnitsService::GetTeamUnits(Team team, const BoardUnit* excludeSelf,
                                                        bool onlyValidOnes) const {
  std::vector<BoardUnit*> units;
  if (auto found = unitsByTeam_.find(team); found != unitsByTeam_.end()) {
    for (const auto& held : found->second) {
      BoardUnit* unit = held.Get();
      if (!unit) continue;
      // excludeSelf counts only together with onlyValidOnes; otherwise that unit stays in the
      // result.
      if (onlyValidOnes && (!unit->IsValidTarget() || (excludeSelf && unit->Equals(excludeSelf)))) continue;
      units.push_back(unit);
    }
  } else {
    BattleLogger()->LogWarning(BrannicGames::GameLogTags::BOARDUNIT,
                               Engine::Format("It was not possible to get units from team '[{0}]'", team));
  }
  if (!onlyValidOnes) {
    for (const auto& held : cachedUnits_) {
      if (BoardUnit* unit = held.Get()) units.push_back(unit);
    }
  }
  return units;
}

// Counts registered units whose object still exists, whether or not they are valid targets. Cached
// dead units do not count, so a player team with two cached units and none registered gives false.
bool BoardUnitsService::AreThereUnitsFromTeam(Team team) const {
  auto found = unitsByTeam_.find(team);
  return found != unitsByTeam_.end() &&
         std::any_of(found->second.begin(), found->second.end(), [](const Engine::Ref<BoardUnit>& held) { return bool(held); });
}

bool BoardUnitsService::BothTeamsHaveUnits() const {
  return AreThereUnitsFromTeam(Team::Player) && AreThereUnitsFromTeam(Team::Enemies);
}

Engine::Task<Engine::Ref<BoardUnit>> BoardUnitsService::SpawnBoardUnit(BoardUnitArgs boardUnitArgs, Team team,
                                                                      BoardUnitSpawnOrigin origin,
                                                                      std::optional<UnitCardList> possibilityDeck) {
  // Keeps the service alive across the unit's set-up.
  auto keepAlive = weak_from_this().lock();
  const auto& config = boardUnitArgs.UnitConfig();
  if (!config) throw std::invalid_argument("Couldn't spawn a unit: the spawn arguments name no card");
  const std::string& id = config->ID();

  std::shared_ptr<UnitCard> card;
  // A given deck is the sole source: an empty deck, or one without this id, fails even if the card
  // service knows the card. With several cards of the same id, the first one wins.
  if (possibilityDeck) {
    for (const auto& candidate : *possibilityDeck) {
      if (candidate && candidate->CardConfig()->ID() == id) {
        card = candidate;
        break;
      }
    }
    if (!card) throw std::invalid_argument("Couldn't spawn '" + id + "' card because it isn't on possibility deck parameter");
  } else {
    auto cards = GameServices::GetService<ICardService>();
    if (!cards || !cards->TryGetUnitCard(*config, card) || !card) {
      throw std::invalid_argument("Couldn't spawn '" + id + "' because config is not cached on service");
    }
  }

  auto parent = teamsTransformParentsDict_.find(team);
  if (parent == teamsTransformParentsDict_.end() || !parent->second) {
    throw std::invalid_argument("Couldn't spawn '" + id + "': there is no parent for team '" +
                                Engine::EnumToString(team) + "'");
  }
  const Engine::Vector2Int cell = boardUnitArgs.SpawnGridIndex();
  auto entities = GameServices::GetService<Entities::IEntityService>();
  if (!entities) throw std::logic_error("Couldn't spawn '" + id + "': there is no entity service");
  if (BoardIsFull()) {
    // Refused before anything is made; the fight goes on with the units it has.
    LogRefusal(id, team);
    co_return Engine::Ref<BoardUnit>();
  }

  // A weak handle, so it reads empty if the object is destroyed while the set-up is awaited.
  Engine::Ref<BoardUnit> unit(entities->SpawnBoardUnitEntity(cell, parent->second.Get()));
  std::exception_ptr failure;
  try {
    auto setup = unit->Setup(std::move(card), boardUnitArgs.UnitCardProgression(), boardUnitArgs.MergeTier(), team, origin);
    co_await setup;
  } catch (...) {
    // The exception is kept so that the unit can be destroyed first and the caller still receives
    // the original error.
    failure = std::current_exception();
  }
  if (failure) {
    // A half-made unit must not stay on the board.
    if (BoardUnit* failed = unit.Get()) Engine::Object::Destroy(&failed->gameObject());
    std::rethrow_exception(failure);
  }
  // A unit destroyed during its set-up (its scene went away) is not registered; one refused at
  // registration (the board filled up during its set-up) is destroyed there and reads empty.
  if (unit) RegisterUnit(unit.Get());
  co_return unit;
}

}  // namespace Vantorel::Core::Units
