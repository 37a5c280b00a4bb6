#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/CardDeck.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "stages/run/EnemyUnitPlacement.hpp"
#include "stages/run/WinCondition.hpp"

namespace Engine {
class AgentSystem;
class GameObject;
class Transform;
}  // namespace Engine

namespace Vantorel {

class EncounterConfig;
class EnemyCardDeckConfig;
class ICardService;
class IGridController;
class IStageService;
class ISummonService;
class StageConfig;
class UnitCard;
class UnitCardProgression;
struct RoomArgs;
namespace Core::Units {
class BoardUnit;
class IBoardUnitsService;
}  // namespace Core::Units

// The gameplay scene's player of a stage, room after room: it places each room's grid and
// visuals, spawns the enemies (from the room profile or the encounter's test placements),
// restores or spawns the player's units, hands the room to the player, answers each release of a
// unit on a player cell (move, merge or swap), starts the fight when the stage service says so
// and decides the room whenever a unit leaves the board during it.
//   {"$type": "StageController", "playerTeamParent": {"$id": 4}, "enemiesTeamParent": {"$id": 5},
//    "agentSystem": {"$id": 6}}
class StageController final : public Engine::Behaviour {
 public:
  using BoardUnit = Core::Units::BoardUnit;
  using Teams = Core::Units::Teams::Teams;
  using UnitCardList = std::vector<std::shared_ptr<UnitCard>>;
  using ProgressionRule = std::function<std::shared_ptr<UnitCardProgression>(const BoardUnitArgs&)>;

  // The speed at which a swapped unit walks to its new cell.
  static constexpr float RepositioningSpeedOverride = 10.0f;

  StageController();
  ~StageController() override;

  // Scene-set.
  Engine::Ref<Engine::Transform> playerTeamParent;
  Engine::Ref<Engine::Transform> enemiesTeamParent;
  Engine::Ref<Engine::AgentSystem> agentSystem;

  // The current encounter has been decided.
  bool IsRoomFinished = false;

  const CardDeck& CurrentDeck() const;
  UnitCardList GetPlayerCardDeck() const;
  // The current room's grid; none before the first room is set up or once its object is gone.
  IGridController* Grid() const;

  Engine::Task<void> Setup(Engine::OwnedByThis = {});
  void SetupStageConfig();
  Engine::Task<void> SetupEncounter(const RoomArgs& roomArgs, UnitCardList playerCardDeck, Engine::OwnedByThis = {});
  void UpdateEncounterTemplates(const RoomArgs& roomArgs);
  IGridController* InstantiateEncounterLogicTemplate(const RoomArgs& currentRoom);
  Engine::Task<void> SetupEnemyUnits(std::shared_ptr<EncounterConfig> encounterConfig, float roomCardPower,
                                     Engine::OwnedByThis = {});
  std::vector<EnemyUnitPlacement> GetMockEnemyUnitPlacement(const EncounterConfig& encounterConfig) const;
  Engine::Task<std::vector<EnemyUnitPlacement>> GetProfileEnemyUnitPlacement(
      std::shared_ptr<EnemyCardDeckConfig> deck, std::shared_ptr<StageConfig> stageConfig, Engine::OwnedByThis = {});
  void SetWinConditionUnit(const std::vector<EnemyUnitPlacement>& unitList, const std::vector<BoardUnit*>& boardUnits);
  Engine::Task<void> SetupPlayerUnits(std::shared_ptr<EncounterConfig> encounterConfig, UnitCardList possibilityDeck);
  // The units in list order; an entry that finds no cell is logged and left out (none in its place).
  Engine::Task<std::vector<BoardUnit*>> SpawnSetUpBoardUnits(std::optional<UnitCardList> possibilityDeck,
                                                             std::vector<BoardUnitArgs> unitsList, Teams team,
                                                             ProgressionRule getProgressionMethod);
  Engine::Task<Engine::Ref<BoardUnit>> SpawnBoardUnit(BoardUnitArgs placedUnit, Teams team,
                                                      std::optional<UnitCardList> possibilityDeck);

  void StartEncounter();
  void HandleOnUnitSummoned();
  void OnUnitMoved(BoardUnit* movedUnit, Engine::Vector2Int gridPosition);
  void HandleOnUnitDeregistered(BoardUnit* boardUnit);
  void CheckEndGameConditions();
  void StartNextRoom(bool wonCurrentRoom);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  using States = GameStatesService<GameStateNames>;

  Engine::Task<void> StartSteps(Engine::OwnedByThis = {});
  Engine::Task<void> StartEncounterSteps();
  Engine::Task<void> OnUnitMovedSteps(Engine::Ref<BoardUnit> movedUnit, Engine::Vector2Int gridPosition,
                                      Engine::OwnedByThis = {});
  Engine::Task<void> StartNextRoomSteps();
  Engine::Task<BoardUnit*> SpawnSetUpBoardUnit(std::optional<UnitCardList> possibilityDeck, BoardUnitArgs entry,
                                               Teams team, std::shared_ptr<std::vector<Engine::Vector2Int>> usedCells,
                                               Engine::OwnedByThis = {});
  void FetchServices();
  void SubscribeGridMoves();
  void UnsubscribeGridMoves();
  bool HasCurrentState() const;
  void LogError(const std::string& tag, const std::string& message) const;

  std::shared_ptr<IStageService> stageService;
  std::shared_ptr<ISummonService> summonService;
  std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService;
  std::shared_ptr<States> statesService;
  std::unique_ptr<WinConditionStrategy> winConditionStrategy;
  // The grid is a component of the room's logic object, which the scene owns.
  Engine::Ref<Engine::GameObject> gridObject;
  IGridController* gridController = nullptr;
  Engine::Ref<Engine::GameObject> visualsInstance;
  bool subscribed = false;
  bool roomFinishedSubscribed = false;
  bool gridMovesSubscribed = false;
};

}  // namespace Vantorel
