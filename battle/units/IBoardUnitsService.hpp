#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/teams/Teams.hpp"
#include "battle/units/BoardUnitDeregistrationOrigin.hpp"
#include "battle/units/BoardUnitSpawnOrigin.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Engine {
class AgentSystem;
class Transform;
}  // namespace Engine

namespace Vantorel {
class BoardUnitArgs;
class UnitCard;
}  // namespace Vantorel

namespace Vantorel::Core::Units {

class BoardUnit;

// The registry of the units on the board, by team: it spawns, registers and forgets units,
// keeps the player units that died in this room for the next room, and answers team queries.
class IBoardUnitsService {
 public:
  using UnitCardList = std::vector<std::shared_ptr<UnitCard>>;

  virtual ~IBoardUnitsService() = default;

  virtual Engine::Event<BoardUnit*>& OnUnitRegistered() = 0;
  virtual Engine::Event<BoardUnit*>& OnUnitDeregistered() = 0;
  virtual void SetReferenceToTeamParents(Engine::Transform* playerTeamParent, Engine::Transform* enemiesTeamParent) = 0;
  virtual void SetReferenceToAgentSystem(Engine::AgentSystem* agentSystem) = 0;
  // A unit the full agent system has no place for is refused with an error line and destroyed.
  virtual void RegisterUnit(BoardUnit* unit) = 0;
  virtual void DeregisterUnit(BoardUnit* unit, BoardUnitDeregistrationOrigin origin) = 0;
  virtual void SetUnitAsWinCondition(BoardUnit* unit) = 0;
  virtual void ClearUnits(Teams::Teams team) = 0;
  virtual void ResetPlayerUnits() = 0;
  virtual void ResetService() = 0;
  // A new list: the team's registered units (only valid targets other than excludeSelf, with
  // onlyValidOnes), followed, without onlyValidOnes, by every cached dead player unit.
  virtual std::vector<BoardUnit*> GetTeamUnits(Teams::Teams team, const BoardUnit* excludeSelf,
                                               bool onlyValidOnes) const = 0;
  virtual bool BothTeamsHaveUnits() const = 0;
  virtual bool AreThereUnitsFromTeam(Teams::Teams team) const = 0;
  virtual BoardUnit* GetWinConditionUnit() const = 0;
  // Spawns the card's unit on the arguments' cell for the team, sets it up and registers it.
  // The card is the possibility deck's card of the same id when a deck is given, else the card
  // service's; a missing card, a team without a parent or a cell not set fail the task before
  // anything is made.
  // A board whose agent system already holds its most agents refuses the unit: an error line
  // and an empty handle, with nothing left on the board.
  virtual Engine::Task<Engine::Ref<BoardUnit>> SpawnBoardUnit(BoardUnitArgs boardUnitArgs, Teams::Teams team,
                                                             BoardUnitSpawnOrigin origin,
                                                             std::optional<UnitCardList> possibilityDeck) = 0;
};

}  // namespace Vantorel::Core::Units
