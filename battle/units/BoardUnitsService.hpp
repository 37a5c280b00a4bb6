#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/IBoardUnitsService.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"

namespace Vantorel::Core::Units {

// The units on the board, by team, as the stage, the grid, the AI and the views ask about them.
// It finds the entity and card services in the service locator when it spawns. Own it through a
// shared pointer (as the service locator does), so that a spawn in progress keeps it alive.
//
// Units are held through weak handles: a unit whose object was destroyed without leaving the
// registry (a scene unloaded under it) is skipped by every query and dropped by the resets.
class BoardUnitsService final : public IBoardUnitsService, public std::enable_shared_from_this<BoardUnitsService> {
 public:
  BoardUnitsService() = default;

  Engine::Event<BoardUnit*>& OnUnitRegistered() override { return onUnitRegistered_; }
  Engine::Event<BoardUnit*>& OnUnitDeregistered() override { return onUnitDeregistered_; }
  void SetReferenceToTeamParents(Engine::Transform* playerTeamParent, Engine::Transform* enemiesTeamParent) override;
  void SetReferenceToAgentSystem(Engine::AgentSystem* agentSystem) override;
  void RegisterUnit(BoardUnit* unit) override;
  void DeregisterUnit(BoardUnit* unit, BoardUnitDeregistrationOrigin origin) override;
  void SetUnitAsWinCondition(BoardUnit* unit) override;
  void ClearUnits(Teams::Teams team) override;
  void ResetPlayerUnits() override;
  void ResetService() override;
  std::vector<BoardUnit*> GetTeamUnits(Teams::Teams team, const BoardUnit* excludeSelf, bool onlyValidOnes) const override;
  bool BothTeamsHaveUnits() const override;
  bool AreThereUnitsFromTeam(Teams::Teams team) const override;
  BoardUnit* GetWinConditionUnit() const override { return winConditionUnit_.Get(); }
  Engine::Task<Engine::Ref<BoardUnit>> SpawnBoardUnit(BoardUnitArgs boardUnitArgs, Teams::Teams team,
                                                     BoardUnitSpawnOrigin origin,
                                                     std::optional<UnitCardList> possibilityDeck) override;

  Engine::AgentSystem* agentSystem() const { return agentSystem_.Get(); }

 private:
  using UnitList = std::vector<Engine::Ref<BoardUnit>>;

  void RemoveUnit(BoardUnit* unit, bool keepCached, bool suppressEvent);
  bool BoardIsFull() const;
  void LogRefusal(const std::string& unitName, Teams::Teams team) const;
  // Puts the unit's agent in the agent system; false, with an error line, when it is full.
  bool TryAddAgent(BoardUnit& unit) const;
  void RemoveAgent(BoardUnit& unit) const;

  Engine::Event<BoardUnit*> onUnitRegistered_;
  Engine::Event<BoardUnit*> onUnitDeregistered_;
  std::map<Teams::Teams, UnitList> unitsByTeam_;
  UnitList cachedUnits_;
  Engine::Ref<BoardUnit> winConditionUnit_;
  std::map<Teams::Teams, Engine::Ref<Engine::Transform>> teamsTransformParentsDict_;
  Engine::Ref<Engine::AgentSystem> agentSystem_;
};

}  // namespace Vantorel::Core::Units
