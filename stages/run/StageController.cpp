/*
 * Runs a stage in the scene, room by room: it swaps in the room's grid and visuals, places both
 * teams and moves the game-state machine from set-up through preparation to combat. Start waits
 * for the services, subscribes to their events and calls Setup; from then on events drive it. A
 * summon can lead to the grid preparation, an encounter start enters Combat, a deregistered unit
 * can finish the room, and a won room leads back to Setup. The steps share the current grid, which
 * can change or vanish during an await, so they ask Grid() for it again afterwards.
 */
#include "stages/run/StageController.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/EnemyCardConfig.hpp"
#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/EnemyUnitCardProgression.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "platform/text/Format.hpp"
#include "stages/grid/IGridService.hpp"
#include "stages/grid/IMergeService.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "stages/run/GameplayScreens.hpp"
#include "stages/run/ISummonService.hpp"
#include "stages/run/RoomProfileConfig.hpp"
#include "stages/run/RunLog.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {
namespace {

using ServiceLocator::GameServices;
using BrannicGames::GameLogTags;

constexpr const char* kTag = "StageController";
// Upper limit for the deck size a room profile is requested with: a deck of 7 uses the profile for
// 5.
constexpr int kMaximumProfileDeckSize = 5;

// The grid lives in the scene; the services only point at it while the room lasts.
std::shared_ptr<IGridController> Unowned(IGridController* grid) {
  // The aliasing constructor with an empty owner gives a non-null pointer without a reference
  // count, so dropping the last copy does not delete the grid. Nor does a copy keep the grid
  // alive, which is why OnDestroy takes it back from the services.
  return grid ? std::shared_ptr<IGridController>(std::shared_ptr<void>(), grid) : nullptr;
}

bool Contains(const std::vector<Engine::Vector2Int>& cells, Engine::Vector2Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

StageController::StageController() = default;
StageController::~StageController() = default;

void StageController::Deserialize(const Engine::FieldReader& fields) {
  Behaviour::Deserialize(fields);
  fields.Read("playerTeamParent", playerTeamParent);
  fields.Read("enemiesTeamParent", enemiesTeamParent);
  fields.Read("agentSystem", agentSystem);
}

const CardDeck& StageController::CurrentDeck() const {
  auto cards = GameServices::GetService<ICardService>();
  if (!cards) throw std::runtime_error("StageController: no card service is registered");
  return cards->GetCurrentDeck();
}

StageController::UnitCardList StageController::GetPlayerCardDeck() const { return CurrentDeck().Cards(); }

// gridObject decides whether the raw gridController may be used, as that pointer can still hold
// the previous room's address while a new room is being built.
IGridController* StageController::Grid() const { return gridObject ? gridController : nullptr; }

void StageController::LogError(const std::string& tag, const std::string& message) const {
  RunLog::Error(tag, message);
}

bool StageController::HasCurrentState() const {
  std::shared_ptr<IGameState> state;
  // Also false before FetchServices has set the state service.
  return statesService && statesService->TryGetCurrentGameState(state);
}

void StageController::FetchServices() {
  stageService = GameServices::GetService<IStageService>();
  summonService = GameServices::GetService<ISummonService>();
  boardUnitsService = GameServices::GetService<Core::Units::IBoardUnitsService>();
  statesService = GameServices::GetService<States>();
  // One absent service fails the whole start, which lets the set-up steps use these four pointers
  // without null checks.
  if (!stageService || !summonService || !boardUnitsService || !statesService) {
    throw std::runtime_error(
        "StageController: the stage, summon, board-units and game-state services must be registered");
  }
}

void StageController::Start() { Engine::Async::Forget(StartSteps()); }

Engine::Task<void> StageController::StartSteps(Engine::OwnedByThis) {
  // The services may still be registering when the scene starts, so they are fetched after this.
  co_await GameServices::InitializationTask();
  FetchServices();
  stageService->OnRoomFinished().Add(this, &StageController::StartNextRoom);
  stageService->OnEncounterStarted().Add(this, &StageController::StartEncounter);
  summonService->OnUnitSummoned().Add(this, &StageController::HandleOnUnitSummoned);
  boardUnitsService->OnUnitDeregistered().Add(this, &StageController::HandleOnUnitDeregistered);
  // Tells OnDestroy that the service pointers are set and have handlers to remove. It stays false
  // if FetchServices threw or the object went away before this point.
  subscribed = true;
  roomFinishedSubscribed = true;
  // Setup changes states, and some states open screens, so it waits until a running transition is
  // over. Without a screen flow the loop ends at once.
  while (GameplayScreens::IsScreenTransitioning()) {
    co_await Engine::Async::NextFrame();
  }
  co_await Setup();
}

void StageController::OnDestroy() {
  // Done while the grid may still be reachable through Grid().
  UnsubscribeGridMoves();
  if (subscribed) {
    stageService->OnRoomFinished().RemoveAllOf(this);
    stageService->OnEncounterStarted().RemoveAllOf(this);
    summonService->OnUnitSummoned().RemoveAllOf(this);
    boardUnitsService->OnUnitDeregistered().RemoveAllOf(this);
    subscribed = false;
  }
  // The room's grid goes with the scene: nothing may reach it through the services afterwards.
  if (gridController) {
    // The addresses are compared so that another grid handed to the service in the meantime stays
    // in place.
    if (auto grids = GameServices::GetService<IGridService>(); grids && grids->GridController().get() == gridController) {
      grids->SetGridControllerReference(nullptr);
    }
    if (summonService) summonService->SetGridControllerReference(nullptr);
  }
}

Engine::Task<void> StageController::Setup(Engine::OwnedByThis) {
  boardUnitsService->SetReferenceToTeamParents(playerTeamParent.Get(), enemiesTeamParent.Get());
  SetupStageConfig();
  const RoomArgs room = stageService->CurrentRoom();
  // The stage is started once, on its first room; later rooms skip StageSetup and go straight to
  // RoomSetup.
  if (stageService->IsOnFirstRoom()) {
    stageService->StartStage();
    co_await statesService->SetState(GameStateNames::StageSetup);
  }
  boardUnitsService->SetReferenceToAgentSystem(agentSystem.Get());
  co_await SetupEncounter(room, GetPlayerCardDeck());
  // A room that grants no summon goes on to the grid preparation at once.
  HandleOnUnitSummoned();
}

void StageController::SetupStageConfig() {
  if (!stageService->CurrentStageConfig()) LogError(kTag, "StageConfig has not being correctly set");
}

Engine::Task<void> StageController::SetupEncounter(const RoomArgs& roomArgsIn, UnitCardList playerCardDeck,
                                                   Engine::OwnedByThis) {
  // A coroutine does not extend the life of what a reference parameter refers to. This copy lives
  // in the coroutine's own frame, so the room's arguments last across the awaits below.
  const RoomArgs roomArgs = roomArgsIn;
  // From the second room on, the player's units carry over. They are reset before
  // UpdateEncounterTemplates destroys the grid they stood on.
  if (!stageService->IsOnFirstRoom()) boardUnitsService->ResetPlayerUnits();
  UpdateEncounterTemplates(roomArgs);
  // Both services need the new grid before any unit is spawned. If the room's template gave no
  // grid, Grid() is null and this clears their pointers to the old one.
  if (auto grids = GameServices::GetService<IGridService>()) grids->SetGridControllerReference(Unowned(Grid()));
  summonService->SetGridControllerReference(Unowned(Grid()));
  co_await statesService->SetState(GameStateNames::RoomSetup);
  const std::shared_ptr<EncounterConfig> encounter = roomArgs.Encounter();
  co_await SetupEnemyUnits(encounter, roomArgs.RoomCardPower());
  // After the enemies: a marked win-condition unit is known by now.
  winConditionStrategy = encounter->winCondition.GetWinConditionStrategy();
  co_await SetupPlayerUnits(encounter, playerCardDeck);
  // A game that plays by itself fights every encounter as one marked for automatic play.
  stageService->SetDebugAutoPlay(encounter->debugAutoPlay || AutoPlay::Enabled());
  // Listening starts after both teams are placed, so that the placing itself is not handled as a
  // player's merge or swap.
  SubscribeGridMoves();
  while (!FTUEHelper::IsFTUESlideshowOver()) {
    co_await Engine::Async::NextFrame();
  }
  // A stage finished or abandoned meanwhile has reset the states: the room is not handed over.
  if (HasCurrentState()) {
    co_await statesService->SetState(GameStateNames::PlayerSummonPreparation);
  }
  // Asked again because the states may have been reset while the change above was awaited.
  if (HasCurrentState()) stageService->StartRoom();
}

void StageController::UpdateEncounterTemplates(const RoomArgs& roomArgs) {
  // The handler has to come off while the old grid still exists, so this precedes Destroy.
  UnsubscribeGridMoves();
  if (IGridController* previous = Grid()) previous->Destroy();
  gridController = InstantiateEncounterLogicTemplate(roomArgs);
  if (Engine::GameObject* visuals = visualsInstance.Get()) Engine::Object::Destroy(visuals);
  visualsInstance = nullptr;
  if (const auto& visualsTemplate = roomArgs.RoomVisualsTemplate()) {
    visualsInstance = visualsTemplate->Instantiate(&transform());
  }
}

IGridController* StageController::InstantiateEncounterLogicTemplate(const RoomArgs& currentRoom) {
  gridObject = nullptr;
  const auto& logicTemplate = currentRoom.RoomUnitPlacementLogicTemplate();
  if (!logicTemplate) {
    LogError(kTag, "The room has no unit-placement logic template");
    return nullptr;
  }
  Engine::GameObject* logic = logicTemplate->Instantiate(&transform());
  auto* grid = logic ? logic->GetComponentInChildren<IGridController>(true) : nullptr;
  if (!grid) {
    LogError(kTag, "The room's unit-placement logic holds no grid controller");
    return nullptr;
  }
  gridObject = logic;
  return grid;
}

Engine::Task<void> StageController::SetupEnemyUnits(std::shared_ptr<EncounterConfig> encounterConfig,
                                                    float roomCardPower, Engine::OwnedByThis) {
  const std::shared_ptr<StageConfig> stage = stageService->CurrentStageConfig();
  const std::shared_ptr<EnemyCardDeckConfig> deck = stage->EnemyCardDeckConfig();
  UnitCardList possibleCards = deck->Cards();
  std::shared_ptr<UnitCard> winConditionCard;
  // The win-condition card need not belong to the stage's deck. It is added to the cards the spawn
  // may use, unless one with the same configuration ID is there already; comparing pointers would
  // miss an equal card held in another object.
  if (encounterConfig->TryGetWinConditionUnitCard(winConditionCard) && winConditionCard) {
    const bool listed = std::any_of(possibleCards.begin(), possibleCards.end(), [&](const auto& card) {
      return card && card->CardConfig()->ID() == winConditionCard->CardConfig()->ID();
    });
    if (!listed) possibleCards.push_back(winConditionCard);
  }
  std::vector<EnemyUnitPlacement> placements;
  if (encounterConfig->UseMockEnemyUnits()) {
    placements = GetMockEnemyUnitPlacement(*encounterConfig);
  } else {
    placements = co_await GetProfileEnemyUnitPlacement(deck, stage);
  }
  // The spawn takes plain BoardUnitArgs; placements is kept because SetWinConditionUnit reads the
  // win-condition mark from it.
  std::vector<BoardUnitArgs> entries(placements.begin(), placements.end());
  // Called once for each entry that is spawned. A progression of another kind is logged but still
  // gets the room's power, while a null one is logged and returned as it is. The power is captured
  // by value, so the rule does not depend on this frame.
  ProgressionRule rule = [roomCardPower](const BoardUnitArgs& entry) {
    std::shared_ptr<UnitCardProgression> progression = entry.UnitCardProgression();
    if (!std::dynamic_pointer_cast<EnemyUnitCardProgression>(progression)) {
      RunLog::Error(GameLogTags::CARDS,
                    "Trying to setup and Enemy with a non-EnemyUnitCardProgression. Treating as a Player Unit");
    }
    if (progression) progression->AddStageProgressionModifier(roomCardPower);
    return progression;
  };
  auto spawn = SpawnSetUpBoardUnits(possibleCards, std::move(entries), Teams::Enemies, std::move(rule));
  std::vector<BoardUnit*> units = co_await spawn;
  SetWinConditionUnit(placements, units);
}

std::vector<EnemyUnitPlacement> StageController::GetMockEnemyUnitPlacement(const EncounterConfig& encounterConfig) const {
  std::vector<EnemyUnitPlacement> placements;
  for (auto& args : encounterConfig.MockEnemyUnits()) placements.emplace_back(std::move(args), false);
  return placements;
}

Engine::Task<std::vector<EnemyUnitPlacement>> StageController::GetProfileEnemyUnitPlacement(
    std::shared_ptr<EnemyCardDeckConfig> deck, std::shared_ptr<StageConfig> stageConfig, Engine::OwnedByThis) {
  // Read before the load is awaited, so the units belong to the room this set-up began with.
  const int roomIndex = stageService->CurrentRoomIndex();
  auto cards = GameServices::GetService<ICardService>();
  if (!cards) throw std::runtime_error("StageController: no card service is registered");
  auto load = cards->GetRoomProfile(std::min(deck->Size(), kMaximumProfileDeckSize), stageConfig->ProfileId());
  std::shared_ptr<RoomProfileConfig> profile = co_await load;
  std::vector<EnemyUnitPlacement> placements;
  // Taken after the load, during which the grid may have gone.
  IGridController* grid = Grid();
  if (!profile || !grid) {
    LogError(kTag, "The room has no room profile or no grid: no enemy is placed");
    co_return placements;
  }
  // A room index outside the profile throws here and fails the set-up, whereas a bad deck index
  // below costs just that unit.
  for (const RoomProfileConfig::ProfiledUnit& unit : profile->GetProfiledUnits(roomIndex)) {
    EnemyCardConfig entry;
    if (!deck->TryGetEnemyCardConfig(unit.DeckIndex, entry)) {
      LogError(GameLogTags::CARDS,
               Engine::Format("Trying use a invalid deck index '{0}' in profile '{1}' with deck size '{2}'. Ignoring.",
                              unit.DeckIndex, Engine::EnumToString(stageConfig->ProfileId()), deck->Size()));
      continue;
    }
    for (int copy = 0; copy < unit.Quantity; ++copy) {
      // Each copy needs its own progression: the rule in SetupEnemyUnits changes it in place, so a
      // shared one would receive the room's power once per copy.
      BoardUnitArgs args(std::make_shared<EnemyUnitCardProgression>(entry.Power()), unit.Tier, entry.CardConfig());
      // A side without a free cell is logged by the arguments; that unit is left out.
      if (!args.TryGenerateNewRandomSpawnWorldPosition(Teams::Enemies, *grid)) continue;
      placements.emplace_back(std::move(args), false);
    }
  }
  co_return placements;
}

void StageController::SetWinConditionUnit(const std::vector<EnemyUnitPlacement>& unitList,
                                          const std::vector<BoardUnit*>& boardUnits) {
  // Entries are paired by index, so both lists must have the same order with no entry left out
  // between them. The first marked placement ends the search, even if its unit is null because the
  // spawn failed.
  for (size_t i = 0; i < unitList.size() && i < boardUnits.size(); ++i) {
    if (!unitList[i].IsWinConditionUnit) continue;
    if (boardUnits[i]) boardUnitsService->SetUnitAsWinCondition(boardUnits[i]);
    return;
  }
}

Engine::Task<void> StageController::SetupPlayerUnits(std::shared_ptr<EncounterConfig> encounterConfig,
                                                     UnitCardList possibilityDeck) {
  Engine::Ref<StageController> self(this);
  IGridController* grid = Grid();
  if (encounterConfig->UseMockPlayerUnits()) {
    // The mock units replace the player's team, so units carried over from an earlier room are
    // removed before the new ones spawn.
    for (BoardUnit* unit : boardUnitsService->GetTeamUnits(Teams::Player, nullptr, false)) unit->DestroyEntity();
    std::vector<BoardUnitArgs> entries;
    for (auto& args : encounterConfig->MockPlayerUnits()) entries.push_back(std::move(args));
    // Player units keep the progression they came with; the room's power applies to enemies.
    ProgressionRule own = [](const BoardUnitArgs& entry) { return entry.UnitCardProgression(); };
    auto spawn = SpawnSetUpBoardUnits(possibilityDeck, std::move(entries), Teams::Player, std::move(own));
    co_await spawn;
    co_return;
  }
  // On the first room the player summons the room's units.
  if (stageService->IsOnFirstRoom() || !grid) co_return;
  for (BoardUnit* unit : boardUnitsService->GetTeamUnits(Teams::Player, nullptr, false)) {
    // The unit's last tile centre is turned into a cell of the new grid, so the player's formation
    // carries over from the previous room.
    const Engine::Vector2 centre = unit->TileCenterPosition();
    if (!grid->TryToPutAtPosition(grid->FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f}), unit)) {
      LogError(kTag, "The player unit " + unit->gameObject().name() + " could not go back to its cell");
    }
  }
}

Engine::Task<std::vector<StageController::BoardUnit*>> StageController::SpawnSetUpBoardUnits(
    std::optional<UnitCardList> possibilityDeck, std::vector<BoardUnitArgs> unitsList, Teams team,
    ProgressionRule getProgressionMethod) {
  // The spawns run side by side and claim their cells in this one list. Shared ownership keeps it
  // alive for as long as a spawn still uses it.
  auto usedCells = std::make_shared<std::vector<Engine::Vector2Int>>();
  std::vector<Engine::Task<BoardUnit*>> entries;
  for (const BoardUnitArgs& entry : unitsList) {
    // An entry left out here has no slot in the result, which is then shorter than the input.
    if (!entry.IsSpawnPositionConfigured()) {
      LogError(kTag, "A unit to place has no cell: it is left out");
      continue;
    }
    BoardUnitArgs args(entry.SpawnGridIndex(), getProgressionMethod(entry), entry.MergeTier(), entry.UnitConfig());
    entries.push_back(SpawnSetUpBoardUnit(possibilityDeck, std::move(args), team, usedCells));
  }
  auto all = Engine::Async::WhenAll(std::move(entries));
  std::vector<BoardUnit*> units = co_await all;
  co_return units;
}

Engine::Task<StageController::BoardUnit*> StageController::SpawnSetUpBoardUnit(
    std::optional<UnitCardList> possibilityDeck, BoardUnitArgs entry, Teams team,
    std::shared_ptr<std::vector<Engine::Vector2Int>> usedCells, Engine::OwnedByThis) {
  auto spawn = SpawnBoardUnit(entry, team, std::move(possibilityDeck));
  // Held as a Ref because the unit can be destroyed during the awaits below; it is tested again
  // after each of them.
  Engine::Ref<BoardUnit> unit = co_await spawn;
  // A null result, unlike a skipped entry, keeps the unit's slot, so the units after it stay at
  // their own index.
  if (!unit) co_return nullptr;
  // Two entries may have aimed at one cell: the later one chooses again, a frame later.
  while (Contains(*usedCells, entry.SpawnGridIndex())) {
    IGridController* grid = Grid();
    if (!grid || !entry.TryGenerateNewRandomSpawnWorldPosition(team, *grid)) {
      if (BoardUnit* placed = unit.Get()) placed->DestroyEntity();
      co_return nullptr;
    }
    co_await Engine::Async::NextFrame();
    if (!unit) co_return nullptr;
  }
  // There is no await between the loop's last test and this claim, so another spawn cannot take
  // the same cell in between.
  usedCells->push_back(entry.SpawnGridIndex());
  IGridController* grid = Grid();
  // A failed placement is logged, but the unit stays alive and is still returned.
  if (!grid || !grid->TryToPutAtPosition(entry.SpawnGridIndex(), unit.Get())) {
    LogError(kTag, "The unit " + unit->gameObject().name() + " could not be put on its cell");
  }
  co_return unit.Get();
}

Engine::Task<Engine::Ref<StageController::BoardUnit>> StageController::SpawnBoardUnit(
    BoardUnitArgs placedUnit, Teams team, std::optional<UnitCardList> possibilityDeck) {
  return boardUnitsService->SpawnBoardUnit(std::move(placedUnit), team, Core::Units::BoardUnitSpawnOrigin::Room,
                                           std::move(possibilityDeck));
}

void StageController::HandleOnUnitSummoned() {
  // Setup calls this directly as well as the summon event, so the state is tested first: outside
  // the summon preparation the call does nothing.
  if (!statesService || statesService->CurrentState() != GameStateNames::PlayerSummonPreparation) return;
  if (summonService->HasSummonsLeft()) return;
  Engine::Async::Forget(statesService->SetState(GameStateNames::PlayerGridPreparation));
}

void StageController::StartEncounter() { Engine::Async::Forget(StartEncounterSteps()); }

Engine::Task<void> StageController::StartEncounterSteps() {
  UnsubscribeGridMoves();
  // Cleared before Combat is entered, because CheckEndGameConditions ignores units lost while the
  // flag is set. Clearing it afterwards could miss a unit that falls during the change.
  IsRoomFinished = false;
  co_await statesService->SetState(GameStateNames::Combat);
}

void StageController::SubscribeGridMoves() {
  IGridController* grid = Grid();
  // The flag prevents a second subscription, which would handle one move twice.
  if (gridMovesSubscribed || !grid) return;
  grid->UnitMovedEvent().Add(this, &StageController::OnUnitMoved);
  gridMovesSubscribed = true;
}

void StageController::UnsubscribeGridMoves() {
  if (!gridMovesSubscribed) return;
  // Cleared even when the grid is already gone; otherwise SubscribeGridMoves would refuse the next
  // room's grid.
  gridMovesSubscribed = false;
  if (IGridController* grid = Grid()) grid->UnitMovedEvent().RemoveAllOf(this);
}

void StageController::OnUnitMoved(BoardUnit* movedUnit, Engine::Vector2Int gridPosition) {
  // The steps outlast this call, so the raw pointer is wrapped in a Ref that notices when the unit
  // is destroyed.
  Engine::Async::Forget(OnUnitMovedSteps(Engine::Ref<BoardUnit>(movedUnit), gridPosition));
}

Engine::Task<void> StageController::OnUnitMovedSteps(Engine::Ref<BoardUnit> movedUnit, Engine::Vector2Int gridPosition,
                                                     Engine::OwnedByThis) {
  IGridController* grid = Grid();
  if (!grid || !movedUnit) co_return;
  BoardUnit* standing = nullptr;
  // Popping takes the standing unit off the cell, so each path below has to put a unit back. On an
  // empty cell the moved unit simply takes it.
  if (!grid->TryToPopFromPosition(gridPosition, standing) || !standing) {
    grid->TryToPutAtPosition(gridPosition, movedUnit.Get());
    co_return;
  }
  Engine::Ref<BoardUnit> standingUnit(standing);
  auto merge = GameServices::GetService<IMergeService>();
  // Without a merge service this stays false and the move is treated as a swap.
  std::pair<bool, BoardUnit*> result{false, nullptr};
  if (merge) {
    auto attempt = merge->TryMergeUnits(movedUnit.Get(), standing, *grid);
    result = co_await attempt;
  }
  // The room may have changed while the merge was awaited, so the earlier pointer can no longer be
  // used.
  grid = Grid();
  if (!grid) co_return;
  if (result.first) {
    // The merged unit is a new registration, for which the grid sets up its dragging.
    grid->TryToPutAtPosition(gridPosition, result.second);
    co_return;
  }
  // A swap: the standing unit walks to the moved unit's former cell.
  if (BoardUnit* moved = movedUnit.Get()) {
    // Read before the moved unit is put on its new cell, while its tile centre still marks the old
    // one. After a drag from (0, 0) to (1, 0), the standing unit goes to (0, 0).
    const Engine::Vector2 former = moved->TileCenterPosition();
    if (BoardUnit* other = standingUnit.Get()) {
      grid->TryToPutAtPosition(grid->FromWorldPositionToCellIndex({former.x, former.y, 0.0f}), other,
                               RepositioningSpeedOverride);
    }
    grid->TryToPutAtPosition(gridPosition, moved);
  }
}

void StageController::HandleOnUnitDeregistered(BoardUnit* /*boardUnit*/) { CheckEndGameConditions(); }

void StageController::CheckEndGameConditions() {
  if (!statesService || statesService->CurrentState() != GameStateNames::Combat || IsRoomFinished) return;
  // The win is tested before the loss, so a room whose win condition is met as the last player
  // unit falls counts as won. Without a strategy the room can only be lost here, once no player
  // unit remains.
  const bool won = winConditionStrategy && winConditionStrategy->HasWon();
  if (!won && boardUnitsService->AreThereUnitsFromTeam(Teams::Player)) return;
  // Set before FinishRoom: a unit deregistered during that call comes back through this method and
  // would finish the room a second time.
  IsRoomFinished = true;
  stageService->FinishRoom(won);
}

void StageController::StartNextRoom(bool wonCurrentRoom) {
  // A lost room sets up nothing further here.
  if (!wonCurrentRoom) return;
  // The won room was the stage's last: the stage is finishing, there is no room to set up.
  if (statesService->CurrentState() == GameStateNames::StageVictory) return;
  // Once the stage stands on its last room, that room's end must not set up another, so the
  // handler is removed before the set-up starts. The flag keeps the removal from running twice.
  if (stageService->IsOnLastRoom() && roomFinishedSubscribed) {
    stageService->OnRoomFinished().Remove(this, &StageController::StartNextRoom);
    roomFinishedSubscribed = false;
  }
  Engine::Async::Forget(StartNextRoomSteps());
}

// Setup reads CurrentRoom, so the stage service must already have moved on to the next room by
// now.
Engine::Task<void> StageController::StartNextRoomSteps() { co_await Setup(); }

}  // namespace Vantorel
