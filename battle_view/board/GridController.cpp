/*
 * Keeps the battle grid's cells and connects them to the dragging of the player's units. Awake
 * registers the controller, reads the tilemap into gridData and, once the services have started,
 * Subscribe attaches to units, game states and the droppable area. From then on the area's events
 * drive the work: a pick-up empties the unit's cell, hovering moves one of three markers, and a
 * drop either announces a move through OnUnitMoved or sends the unit back to its own tile. Cells
 * are found by turning a world position into a tilemap index and looking that up in gridData, so a
 * position without a grid tile has no cell.
 */
#include "battle_view/board/GridController.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/GridControllerLocator.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/BoundsInt.hpp"
#include "platform/render/Tilemap.hpp"
#include "platform/render/TilemapRenderer.hpp"
#include "stages/grid/CustomGridTile.hpp"
#include "stages/grid/IMergeService.hpp"

namespace Vantorel {

namespace {

using ServiceLocator::GameServices;

void LogError(const std::string& tag, const std::string& message) {
  // Errors can occur before a logger is registered, so the engine log takes them in that case.
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) {
    logger->LogError(tag, message);
  } else {
    Engine::Log::Error("[" + tag + "] " + message);
  }
}

std::string Describe(const DataTile& cell) {
  return "(" + std::to_string(cell.tileMapping.x) + ", " + std::to_string(cell.tileMapping.y) + ")";
}

Core::Units::BoardUnit* UnitOf(DraggableObject* draggable) {
  // Null for a null draggable as well as for an object without a unit component, so callers need
  // one check.
  return draggable ? draggable->gameObject().GetComponent<Core::Units::BoardUnit>() : nullptr;
}

constexpr const char* kNotAUnit = "Trying to drop something that isn't a board unit inside the grid.";

}  // namespace

int GridController::GridQuadBorders::XLenght() const {
  // Both corner cells belong to the grid, hence the + 1: corners at x -3 and 3 span 7 columns.
  return std::abs(topRightPosition.x - bottomLeftPosition.x + 1);
}
int GridController::GridQuadBorders::YLenght() const {
  return std::abs(topRightPosition.y - bottomLeftPosition.y + 1);
}
int GridController::GridQuadBorders::TileQuantity() const { return std::abs(XLenght() * YLenght()); }
bool GridController::GridQuadBorders::IsPositionInsideBorders(Engine::Vector2Int p) const {
  return bottomLeftPosition.x <= p.x && p.x <= topRightPosition.x && bottomLeftPosition.y <= p.y &&
         p.y <= topRightPosition.y;
}

std::shared_ptr<IGridController> GridController::Instance() { return Vantorel::GridControllerLocator::Instance(); }

bool GridController::TryGetInstance(std::shared_ptr<IGridController>& gridController) {
  return Vantorel::GridControllerLocator::TryGetInstance(gridController);
}

void GridController::SetInstance(std::shared_ptr<IGridController> newValue) {
  if (!newValue) throw std::invalid_argument("newValue");
  // Clears the previous registration first, so the new controller takes its place.
  RemoveInstance();
  GameServices::RegisterService<IGridController>(std::move(newValue));
}

void GridController::RemoveInstance() { GameServices::DeregisterService<IGridController>(); }

void GridController::Awake() {
  // The locator refers to the controller; the scene owns it.
  self_ = std::shared_ptr<IGridController>(std::shared_ptr<void>(), static_cast<IGridController*>(this));
  SetInstance(self_);
  // The tilemap serves as data here, so its drawing is switched off, both on this object and on
  // the object that holds the map.
  if (auto* renderer = gameObject().GetComponent<Engine::TilemapRenderer>()) renderer->SetEnabled(false);
  if (tilemap) {
    if (auto* renderer = tilemap->gameObject().GetComponent<Engine::TilemapRenderer>()) renderer->SetEnabled(false);
  }
  validHoverVisualFeedbackInstance = MakeHover(validHoverVisualFeedbackTemplate, "Valid hover");
  invalidHoverVisualFeedbackInstance = MakeHover(invalidHoverVisualFeedbackTemplate, "Invalid hover");
  mergeHoverVisualFeedbackInstance = MakeHover(mergeHoverVisualFeedbackTemplate, "Merge hover");
  HideHovers();
  ReadTilemap();
  // Passes a reference to the controller instead of a bare this, since the wait for the services
  // may outlast the scene.
  SubscribeWhenReady(Engine::Ref<GridController>(this)).Forget();
}

Engine::GameObject* GridController::MakeHover(const std::shared_ptr<Engine::ObjectTemplate>& hoverTemplate,
                                              const char* name) {
  if (hoverTemplate) return hoverTemplate->Instantiate(&transform());
  // A scene without a marker template still gets a marker object, so the hover rule holds.
  return Engine::GameObject::Create(name, &gameObject());
}

void GridController::HideHovers() {
  for (Engine::GameObject* hover : {ValidHover(), InvalidHover(), MergeHover()}) {
    if (hover) hover->SetActive(false);
  }
}

void GridController::ReadTilemap() {
  if (!tilemap) return;
  const Engine::Vector2Int& a = borders.bottomLeftPosition;
  const Engine::Vector2Int& b = borders.topRightPosition;
  // The block starts at the smaller corner and is one cell deep. Corners (-3, -2) and (3, 2) give
  // a start of (-3, -2) and a size of 7 by 5, which is 35 cells.
  const Engine::BoundsInt block{{std::min(a.x, b.x), std::min(a.y, b.y), 0},
                                {borders.XLenght(), borders.YLenght(), 1}};
  const std::vector<Engine::Tile*> tiles = tilemap->GetTilesBlock(block);
  const std::vector<Engine::Vector3Int> positions = block.Positions();
  // Tiles and positions are matched by index, so both lists must run through the block in the same
  // order.
  for (size_t i = 0; i < tiles.size() && i < positions.size(); ++i) {
    const auto* tile = dynamic_cast<const CustomGridTile*>(tiles[i]);
    const Engine::Vector2Int position{positions[i].x, positions[i].y};
    // The cast gives null for an empty place and for a tile of another type, so each stored cell
    // has a customTile that later code can use without a check.
    if (!tile || !borders.IsPositionInsideBorders(position)) continue;
    DataTile* cell = &gridData.tiles.emplace_back(DataTile{position, nullptr, tile});
    gridData.indexedByTeamDict[tile->Team()].push_back(cell);
    // The first cell read at a position stays the one found by position; a later one is reported
    // but still joins the team and role lists.
    if (DataTile* existing = gridData.At(position)) {
      LogError("BoardUnit", "Trying to add value [" + Describe(*cell) + "] in [" + Describe(*cell) +
                                "] but it already has a value [" + Describe(*existing) + "]");
    } else {
      gridData.indexedByPositionDict[position] = cell;
    }
    gridData.indexedByTeamAndRoleDict[tile->Team()][tile->SpecificRole()].push_back(cell);
  }
}

Engine::Task<void> GridController::SubscribeWhenReady(Engine::OwnerRef<GridController> self) {
  co_await GameServices::InitializationTask();
  self->Subscribe();
}

void GridController::Subscribe() {
  boardUnitsService = GameServices::GetService<Core::Units::IBoardUnitsService>();
  statesService = GameServices::GetService<GameStatesService<GameStateNames>>();
  if (boardUnitsService) {
    // Units registered before this point raise no event here, so their draggables are collected by
    // hand for SetDraggablesEnabled.
    for (BoardUnit* unit : boardUnitsService->GetTeamUnits(Teams::Player, nullptr, false)) {
      if (auto* draggable = unit->gameObject().GetComponent<DraggableObject3D>()) draggables.emplace_back(draggable);
    }
    boardUnitsService->OnUnitRegistered().Add(this, &GridController::OnUnitRegistered);
    boardUnitsService->OnUnitDeregistered().Add(this, &GridController::OnUnitDeregistered);
  }
  if (statesService) statesService->OnStateChanged.Add(this, &GridController::OnStateChanged);
  if (DroppableAreaController* area = droppableArea.Get()) {
    area->OnPickedUp.Add(this, &GridController::OnPickedUp);
    area->OnDropped.Add(this, &GridController::OnDropped);
    area->OnHovering.Add(this, &GridController::OnHovering);
    area->OnHoverEnded.Add(this, &GridController::OnHoverEnded);
  }
  // Set last: OnDestroy reads it to tell whether there are handlers to remove, as the controller
  // may go before the services have started.
  subscribed_ = true;
}

void GridController::OnDestroy() {
  std::shared_ptr<IGridController> registered;
  // Another controller may have been registered since, and its registration must stay. Both sides
  // are compared as IGridController pointers, the same conversion Awake used.
  if (TryGetInstance(registered) && registered.get() == static_cast<IGridController*>(this)) RemoveInstance();
  if (!subscribed_) return;
  if (boardUnitsService) {
    boardUnitsService->OnUnitRegistered().RemoveAllOf(this);
    boardUnitsService->OnUnitDeregistered().RemoveAllOf(this);
  }
  if (statesService) statesService->OnStateChanged.RemoveAllOf(this);
  if (DroppableAreaController* area = droppableArea.Get()) {
    area->OnPickedUp.RemoveAllOf(this);
    area->OnDropped.RemoveAllOf(this);
    area->OnHovering.RemoveAllOf(this);
    area->OnHoverEnded.RemoveAllOf(this);
  }
  for (const auto& draggable : draggables) {
    // The draggables belong to the units and may outlive the grid, so their drag-end events must
    // not keep a handler that points here.
    if (draggable) draggable->OnDragEndEvent.RemoveAllOf(this);
  }
}

void GridController::Destroy() { Engine::Object::Destroy(&gameObject()); }

Engine::Vector3 GridController::FromCellCenterPositionToWorldPosition(Engine::Vector3Int cellPosition) const {
  return tilemap ? tilemap->GetCellCenterWorld(cellPosition) : Engine::Vector3{};
}

Engine::Vector2Int GridController::FromWorldPositionToCellIndex(Engine::Vector3 worldPosition) const {
  // Without a tilemap ReadTilemap stored no cells, so this default index finds nothing in
  // gridData.
  if (!tilemap) return {};
  const Engine::Vector3Int cell = tilemap->WorldToCell(worldPosition);
  return {cell.x, cell.y};
}

Engine::Vector3 GridController::FromWorldPositionToCellCenterPosition(Engine::Vector3 worldPosition) const {
  return FromCellIndexToCellCenterWorldPosition(FromWorldPositionToCellIndex(worldPosition));
}

Engine::Vector3 GridController::FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cellIndex) const {
  return FromCellCenterPositionToWorldPosition({cellIndex.x, cellIndex.y, 0});
}

bool GridController::IsThereAvailableTeamTile(Teams team) const {
  auto found = gridData.indexedByTeamDict.find(team);
  if (found == gridData.indexedByTeamDict.end()) return false;
  for (const DataTile* cell : found->second) {
    if (cell->IsEmpty()) return true;
  }
  return false;
}

std::vector<Engine::Vector2> GridController::Centres(const std::vector<DataTile*>* cells,
                                                     bool onlyEmptyPositions) const {
  std::vector<Engine::Vector2> centres;
  // A null list stands for a team or role that has no cells and gives an empty result.
  if (!cells) return centres;
  for (const DataTile* cell : *cells) {
    if (onlyEmptyPositions && !cell->IsEmpty()) continue;
    const Engine::Vector3 centre = FromCellIndexToCellCenterWorldPosition(cell->tileMapping);
    centres.push_back({centre.x, centre.y});
  }
  return centres;
}

std::vector<Engine::Vector2> GridController::GetPossiblePositionsByTeam(Teams team, bool onlyEmptyPositions) const {
  auto found = gridData.indexedByTeamDict.find(team);
  return Centres(found == gridData.indexedByTeamDict.end() ? nullptr : &found->second, onlyEmptyPositions);
}

std::vector<Engine::Vector2> GridController::GetPossiblePositionsByPriority(Teams team, UnitRoles role,
                                                                           bool onlyEmptyPositions) const {
  auto byRole = [&](UnitRoles wanted) -> std::vector<Engine::Vector2> {
    auto side = gridData.indexedByTeamAndRoleDict.find(team);
    if (side == gridData.indexedByTeamAndRoleDict.end()) return {};
    auto cells = side->second.find(wanted);
    return Centres(cells == side->second.end() ? nullptr : &cells->second, onlyEmptyPositions);
  };
  // Tries the cells of the role, then the neutral ones, then all cells of the team, and returns
  // the first group that isn't empty as a whole, without mixing groups. If a role's three cells
  // are all occupied and only empty ones are wanted, the result is the team's empty neutral cells.
  // An empty result means that the team has no matching cell at all.
  std::vector<Engine::Vector2> positions = byRole(role);
  if (!positions.empty()) return positions;
  if (role != UnitRoles::Neutral) {
    positions = byRole(UnitRoles::Neutral);
    if (!positions.empty()) return positions;
  }
  return GetPossiblePositionsByTeam(team, onlyEmptyPositions);
}

bool GridController::TryToPutAtPosition(Engine::Vector2Int position, BoardUnit* unit,
                                        std::optional<float> movementSpeedOverride) {
  DataTile* cell = gridData.At(position);
  // The cell has to accept the unit before anything moves, so a refusal leaves the unit where it
  // was.
  if (!cell || !unit || !cell->TryPutUnit(unit)) return false;
  const Engine::Vector3 centre = FromCellIndexToCellCenterWorldPosition(position);
  // With a speed the unit travels to the centre; without one it is placed there at once.
  if (movementSpeedOverride) {
    unit->NonAiTryMoveTo({centre.x, centre.y}, movementSpeedOverride);
  } else {
    unit->NonAiForceInstantPosition({centre.x, centre.y});
  }
  if (auto* draggable = unit->gameObject().GetComponent<DraggableObject3D>()) {
    // The area is set without notice. A notice would raise OnPickedUp and OnDropped on this
    // controller as if the player had moved the unit, and the pick-up could take it off the cell
    // it was just given. The area still has to be set, because a later drag reports a pick-up only
    // to the current area.
    draggable->ForcePutInArea(droppableArea.Get(), false);
  }
  return true;
}

bool GridController::TryToPopFromPosition(Engine::Vector2Int position, BoardUnit*& unit) {
  // Cleared first, so a failed call leaves null rather than the caller's old value.
  unit = nullptr;
  DataTile* cell = gridData.At(position);
  return cell && cell->TryPopUnit(unit);
}

bool GridController::TryToGetFromPosition(Engine::Vector2Int position, BoardUnit*& unit) const {
  const DataTile* cell = gridData.At(position);
  unit = cell ? cell->unit : nullptr;
  return unit != nullptr;
}

void GridController::OnBoardUnitInvalidDrop(BoardUnit* boardUnit) {
  if (!boardUnit) return;
  // Goes back to the tile the unit itself remembers, which OnPickedUp emptied when the drag began.
  const Engine::Vector2 centre = boardUnit->TileCenterPosition();
  TryToPutAtPosition(FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f}), boardUnit);
}

std::pair<Engine::Vector2, Engine::Vector2> GridController::GetGridLimitsInWorldPosition() const {
  // The maximum comes first in the pair. These are centres of the corner cells, not the outer
  // edges: 8 columns of width 1 give limits 7 apart.
  const Engine::Vector3 max = FromCellIndexToCellCenterWorldPosition(borders.topRightPosition);
  const Engine::Vector3 min = FromCellIndexToCellCenterWorldPosition(borders.bottomLeftPosition);
  return {{max.x, max.y}, {min.x, min.y}};
}

DataTile* GridController::CellAt(Engine::Vector3 worldPosition) const {
  return gridData.At(FromWorldPositionToCellIndex(worldPosition));
}

void GridController::OnPickedUp(DraggableObject* draggable) {
  BoardUnit* unit = UnitOf(draggable);
  if (!unit) {
    LogError("BoardUnit", kNotAUnit);
    return;
  }
  BoardUnit* popped = nullptr;
  const Engine::Vector2 centre = unit->TileCenterPosition();
  // The cell comes from the unit's own tile centre, not from the pointer, which may have left that
  // tile before the drag started.
  TryToPopFromPosition(FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f}), popped);
  IsAnyUnitBeingDragged = true;
  OnUnitPickedUp.Invoke(unit);
}

void GridController::OnHovering(DraggableObject* draggable) {
  // The cell under the pointer itself counts, not the one under the object, which is shown shifted
  // by positionOffset.
  const DataTile* cell = CellAt(draggable->CurrentEventPositionWithoutOffset());
  // Hiding all three first means at most one marker shows, and none where the grid has no cell.
  HideHovers();
  if (!cell) return;
  Engine::GameObject* shown = ValidHover();
  // A tile of another team is invalid whatever stands on it; a merge is considered just for the
  // player's own tiles.
  if (cell->customTile->Team() != Teams::Player) {
    shown = InvalidHover();
  } else if (auto merge = GameServices::GetService<IMergeService>();
             merge && merge->IsMergePossible(UnitOf(draggable), cell->unit)) {
    shown = MergeHover();
  }
  const Engine::Vector3 centre = FromCellIndexToCellCenterWorldPosition(cell->tileMapping);
  for (Engine::GameObject* hover : {ValidHover(), InvalidHover(), MergeHover()}) {
    if (hover) hover->transform().SetPosition(centre);
  }
  if (shown) shown->SetActive(true);
}

void GridController::OnHoverEnded(DraggableObject* /*draggable*/) { HideHovers(); }

void GridController::OnDropped(DraggableObject* draggable) {
  HideHovers();
  BoardUnit* unit = UnitOf(draggable);
  if (!unit) {
    LogError("BoardUnit", kNotAUnit);
    return;
  }
  const DataTile* cell = CellAt(draggable->CurrentEventPositionWithoutOffset());
  // A valid drop isn't stored in the grid here: OnUnitMoved passes the unit and its target cell to
  // the listeners. Anything else puts the unit back on its own tile.
  if (cell && cell->customTile->Team() == Teams::Player) {
    OnUnitMoved.Invoke(unit, cell->tileMapping);
  } else {
    OnBoardUnitInvalidDrop(unit);
  }
  // Cleared before the event, so listeners of OnUnitDropped already see the drag as finished.
  IsAnyUnitBeingDragged = false;
  OnUnitDropped.Invoke(unit);
}

void GridController::OnDragEnded(BoardUnit* /*unit*/) {
  // A release outside every droppable area ends the drag too; without this the start of the
  // fight would stay blocked until the next release over the board.
  IsAnyUnitBeingDragged = false;
  HideHovers();
}

void GridController::OnUnitRegistered(BoardUnit* unit) {
  if (!unit || unit->team() != Teams::Player) return;
  auto* draggable = unit->gameObject().GetComponent<DraggableObject3D>();
  if (draggable) {
    // A unit that registers again still has its component, which OnUnitDeregistered switched off.
    draggable->SetEnabled(true);
  } else {
    draggable = unit->gameObject().AddComponent<DraggableObject3D>();
  }
  draggable->OnDragStartEvent.Add(unit, &BoardUnit::StopNonAiMovementRoutine);
  // A lambda can't be found again by comparison, so it is added under this controller's key, which
  // RemoveAllOf(this) uses.
  draggable->OnDragEndEvent.Add(Engine::HandlerKey::FromOwner(this), [this, unit] { OnDragEnded(unit); });
  Engine::Ref<BoardUnit> unitRef(unit);
  Engine::GameObject* parent = unit->gameObject().parent();
  // The callback replaces the draggable's default, which for a newly added component would destroy
  // the unit on a release outside every area. It holds a reference that turns null if the unit is
  // gone by then. Without a parent the drag leaves the unit where it is in the hierarchy.
  draggable->Setup(parent ? &parent->transform() : nullptr, [this, unitRef] {
    if (BoardUnit* still = unitRef.Get()) OnBoardUnitInvalidDrop(still);
  });
  draggables.emplace_back(draggable);
}

void GridController::OnUnitDeregistered(BoardUnit* unit) {
  if (!unit || unit->team() != Teams::Player) return;
  auto* draggable = unit->gameObject().GetComponent<DraggableObject3D>();
  if (!draggable) return;
  draggable->SetEnabled(false);
  draggable->OnDragStartEvent.Remove(unit, &BoardUnit::StopNonAiMovementRoutine);
  draggable->OnDragEndEvent.RemoveAllOf(this);
  // Removed from the list as well, so a state change doesn't switch the draggable of a
  // deregistered unit back on.
  std::erase_if(draggables, [draggable](const Engine::Ref<DraggableObject3D>& d) { return d.Get() == draggable; });
}

void GridController::OnStateChanged(GameStateNames state, const std::shared_ptr<IGameState>& /*gameState*/) {
  // Units can't be dragged in combat and can be again in preparation; other states leave the
  // draggables as they are.
  if (state == GameStateNames::Combat) SetDraggablesEnabled(false);
  if (state == GameStateNames::PlayerSummonPreparation) SetDraggablesEnabled(true);
}

void GridController::SetDraggablesEnabled(bool enabled) {
  // The whole list is checked before any draggable is switched, so a dead entry is found before
  // half the work is done.
  for (const auto& draggable : draggables) {
    if (!draggable) {
      LogError("DragAndDrop", "!!Null draggable reference found!! resetting DraggableObject3D list");
      RebuildDraggables();
      SetDraggablesEnabled(enabled);
      // Returning here is required: the rebuild cleared the list this loop runs over, and the
      // repeated call has already switched the new one.
      return;
    }
  }
  for (const auto& draggable : draggables) draggable->SetEnabled(enabled);
}

void GridController::RebuildDraggables() {
  for (const auto& draggable : draggables) {
    // Taken off first, because OnUnitRegistered below adds a drag-end handler for each unit it is
    // given.
    if (draggable) draggable->OnDragEndEvent.RemoveAllOf(this);
  }
  draggables.clear();
  // Without the units service the list stays empty, and the repeated call in SetDraggablesEnabled
  // has nothing to switch.
  if (!boardUnitsService) return;
  for (BoardUnit* unit : boardUnitsService->GetTeamUnits(Teams::Player, nullptr, false)) {
    if (unit && !unit->IsDestroyed()) OnUnitRegistered(unit);
  }
}

void GridController::Deserialize(const Engine::FieldReader& fields) {
  Behaviour::Deserialize(fields);
  fields.Read("tilemap", tilemap);
  fields.Read("validHoverVisualFeedbackTemplate", validHoverVisualFeedbackTemplate);
  fields.Read("invalidHoverVisualFeedbackTemplate", invalidHoverVisualFeedbackTemplate);
  fields.Read("mergeHoverVisualFeedbackTemplate", mergeHoverVisualFeedbackTemplate);
  fields.Read("droppableArea", droppableArea);
  fields.Read("topRightPosition", borders.topRightPosition);
  fields.Read("bottomLeftPosition", borders.bottomLeftPosition);
}

}  // namespace Vantorel
