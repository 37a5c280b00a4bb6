/*
 * Couples a tile map, the grid data behind it and the draggable units on it. Callers reach the
 * controller through the static instance functions, typed as IGridController, then convert
 * positions, ask for free cells, or put, pop and look up units by cell index. The private handlers
 * take in drag, unit registration and game-state notifications, while gridData is the cell state
 * kept here and the events tell listeners what moved. Scene-set fields are public, whereas the
 * hover objects and services are private.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/Vector3Int.hpp"
#include "stages/grid/GridData.hpp"

namespace Engine {
// Forward declarations are enough while this header names these types only through pointers and
// template arguments. A source file that calls into them must include their own headers.
class GameObject;
class ObjectTemplate;
class Tilemap;
}  // namespace Engine

namespace Vantorel {
class IGameState;
template <class T>
class GameStatesService;
class IMergeService;
namespace Core::Units {
class BoardUnit;
class IBoardUnitsService;
}  // namespace Core::Units
}  // namespace Vantorel

namespace Vantorel {

class DraggableObject;
class DraggableObject3D;
class DroppableAreaController;

// A room's preparation grid: the cells painted on its tile map (each of a side and a role), the
// unit standing on each, and the player's dragging of units from cell to cell while the room is
// prepared. Registered as the IGridController while it exists.
//
//   {"$type": "GridController", "tilemap": {"$id": 2}, "droppableArea": {"$id": 3},
//    "borders": {"topRightPosition": [2, 4], "bottomLeftPosition": [-2, -4]},
//    "validHoverVisualFeedbackTemplate": {"$ref": "Board/ValidHover"}, ...}
class GridController final : public Engine::Behaviour, public IGridController {
 public:
  using BoardUnit = Core::Units::BoardUnit;
  using Teams = Core::Units::Teams::Teams;

  // Two opposite corners in whole cell units. With the defaults they lie 4 apart in x and 8 apart
  // in y, so the rectangle with both edge cells counted is 5 by 9, or 45 cells.
  struct GridQuadBorders {
    Engine::Vector2Int topRightPosition{2, 4};
    Engine::Vector2Int bottomLeftPosition{-2, -4};
    int XLenght() const;
    int YLenght() const;
    int TileQuantity() const;
    bool IsPositionInsideBorders(Engine::Vector2Int position) const;
  };

  static std::shared_ptr<IGridController> Instance();
  static bool TryGetInstance(std::shared_ptr<IGridController>& gridController);
  // std::invalid_argument naming "newValue" for none.
  static void SetInstance(std::shared_ptr<IGridController> newValue);
  static void RemoveInstance();

  // Listeners receive a plain BoardUnit pointer, which keeps nothing alive; one that stores it has
  // to follow the unit's lifetime itself.
  Engine::Event<BoardUnit*, Engine::Vector2Int> OnUnitMoved;
  Engine::Event<BoardUnit*> OnUnitPickedUp;
  Engine::Event<BoardUnit*> OnUnitDropped;
  bool IsAnyUnitBeingDragged = false;

  void Destroy() override;
  // Three kinds of position meet in these conversions: world (Vector3), cell position (Vector3Int)
  // and cell index (Vector2Int). A cell centre is a Vector3 just like any other world position, so
  // the compiler does not catch one passed in place of the other.
  Engine::Vector3 FromCellCenterPositionToWorldPosition(Engine::Vector3Int cellPosition) const;
  Engine::Vector2Int FromWorldPositionToCellIndex(Engine::Vector3 worldPosition) const override;
  Engine::Vector3 FromWorldPositionToCellCenterPosition(Engine::Vector3 worldPosition) const;
  Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cellIndex) const override;
  bool IsThereAvailableTeamTile(Teams team) const override;
  // The result is a separate list, so it does not follow units that move afterwards. Its Vector2
  // entries are also a different type from the Vector2Int index TryToPutAtPosition takes.
  std::vector<Engine::Vector2> GetPossiblePositionsByTeam(Teams team, bool onlyEmptyPositions) const;
  std::vector<Engine::Vector2> GetPossiblePositionsByPriority(Teams team, UnitRoles role,
                                                             bool onlyEmptyPositions) const override;
  // Default arguments follow the static type of the call: the nullopt here applies to calls made
  // on a GridController, while calls through IGridController use whatever that interface declares.
  bool TryToPutAtPosition(Engine::Vector2Int position, BoardUnit* unit,
                          std::optional<float> movementSpeedOverride = std::nullopt) override;
  // Not const, unlike TryToGetFromPosition, which only looks. Both answer through the bool and
  // hand the unit back by reference, so check the result before using the unit.
  bool TryToPopFromPosition(Engine::Vector2Int position, BoardUnit*& unit) override;
  bool TryToGetFromPosition(Engine::Vector2Int position, BoardUnit*& unit) const override;
  void OnBoardUnitInvalidDrop(BoardUnit* boardUnit) override;
  // Returns the same event object as OnUnitMoved, so listeners that know only the interface and
  // those that hold this class share one list.
  Engine::Event<BoardUnit*, Engine::Vector2Int>& UnitMovedEvent() override { return OnUnitMoved; }
  std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const override;

  // A reference into this component, valid only as long as the component is; copy what must last
  // longer.
  const GridData& Data() const { return gridData; }
  const std::vector<Engine::Ref<DraggableObject3D>>& Draggables() const { return draggables; }
  // The hover markers' objects (valid, invalid, merge), none before set-up.
  Engine::GameObject* ValidHover() const { return validHoverVisualFeedbackInstance.Get(); }
  Engine::GameObject* InvalidHover() const { return invalidHoverVisualFeedbackInstance.Get(); }
  Engine::GameObject* MergeHover() const { return mergeHoverVisualFeedbackInstance.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

  // Scene-set.
  Engine::Ref<Engine::Tilemap> tilemap;
  GridQuadBorders borders;
  std::shared_ptr<Engine::ObjectTemplate> validHoverVisualFeedbackTemplate;
  std::shared_ptr<Engine::ObjectTemplate> invalidHoverVisualFeedbackTemplate;
  std::shared_ptr<Engine::ObjectTemplate> mergeHoverVisualFeedbackTemplate;
  Engine::Ref<DroppableAreaController> droppableArea;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Static and given an OwnerRef, so the wait does not depend on a bare this pointer.
  static Engine::Task<void> SubscribeWhenReady(Engine::OwnerRef<GridController> self);
  void Subscribe();
  void ReadTilemap();
  Engine::GameObject* MakeHover(const std::shared_ptr<Engine::ObjectTemplate>& hoverTemplate, const char* name);
  void HideHovers();
  DataTile* CellAt(Engine::Vector3 worldPosition) const;
  std::vector<Engine::Vector2> Centres(const std::vector<DataTile*>* cells, bool onlyEmptyPositions) const;

  void OnPickedUp(DraggableObject* draggable);
  void OnHovering(DraggableObject* draggable);
  void OnHoverEnded(DraggableObject* draggable);
  void OnDropped(DraggableObject* draggable);
  void OnDragEnded(BoardUnit* unit);
  void OnUnitRegistered(BoardUnit* unit);
  void OnUnitDeregistered(BoardUnit* unit);
  void OnStateChanged(GameStateNames state, const std::shared_ptr<IGameState>& gameState);
  void SetDraggablesEnabled(bool enabled);
  void RebuildDraggables();

  std::shared_ptr<IGridController> self_;
  GridData gridData;
  Engine::Ref<Engine::GameObject> validHoverVisualFeedbackInstance;
  Engine::Ref<Engine::GameObject> invalidHoverVisualFeedbackInstance;
  Engine::Ref<Engine::GameObject> mergeHoverVisualFeedbackInstance;
  std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService;
  std::shared_ptr<GameStatesService<GameStateNames>> statesService;
  std::vector<Engine::Ref<DraggableObject3D>> draggables;
  bool subscribed_ = false;
};

}  // namespace Vantorel
