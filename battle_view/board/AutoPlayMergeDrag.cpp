/*
 * Finds two player units that may merge and plays the drag of one onto the other through the event
 * system. FindDrag picks the pair and the screen points, and TryDragAMergeablePair injects the
 * press, moves and release and then remembers the drop. Until the merged unit lands or the
 * deadline passes, IsMergeUnderWay holds back the next drag. The following attempt judges the last
 * drop and puts a unit whose merge did not happen on the refused list.
 */
#include "battle_view/board/AutoPlayMergeDrag.hpp"

#include <algorithm>
#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/loop/Time.hpp"
#include "stages/grid/IMergeService.hpp"

namespace Vantorel {

namespace {

using ServiceLocator::GameServices;
using Team = Core::Units::Teams::Teams;

// The cell the grid holds the unit on, or none for a unit that is not standing on one.
std::optional<Engine::Vector2Int> CellOf(const IGridController& grid, const Core::Units::BoardUnit& unit) {
  const Engine::Vector2 centre = unit.TileCenterPosition();
  const Engine::Vector2Int cell = grid.FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f});
  Core::Units::BoardUnit* standing = nullptr;
  // The position alone is not enough: the grid must name this very unit on the cell, or it counts
  // as not standing.
  if (!grid.TryToGetFromPosition(cell, standing) || standing != &unit) return std::nullopt;
  return cell;
}

// A screen point on the unit's body where a press reaches the unit itself (its feet are at its
// position; panels in front of the board take a press first), or none.
std::optional<Engine::Vector2> TouchPoint(const Engine::EventSystem& events, const Core::Units::BoardUnit& unit) {
  const Engine::Vector3 feet = unit.transform().position();
  // Heights are tried in this order, and the first point whose top hit belongs to the unit wins; a
  // point covered by something else moves on to the next.
  for (float above : {0.3f, 0.6f, 0.1f}) {
    const std::optional<Engine::Vector2> screen =
        events.pointerCamera()->WorldToScreenPoint({feet.x, feet.y + above, feet.z});
    if (!screen) continue;
    Engine::PointerEventData probe;
    probe.pointerId = AutoPlayMergeDrag::PointerId;
    probe.position = *screen;
    const std::vector<Engine::RaycastResult> hits = events.RaycastAll(probe);
    const Engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (top && top->transform().IsChildOf(unit.transform())) return screen;
  }
  return std::nullopt;
}

}  // namespace

// Compares by identity, so another unit of the same kind is not refused along with this one.
bool AutoPlayMergeDrag::IsRefused(const BoardUnit* unit) const {
  return std::any_of(refused_.begin(), refused_.end(), [unit](const Engine::Ref<BoardUnit>& r) { return r.Get() == unit; });
}

bool AutoPlayMergeDrag::IsMergeUnderWay() const {
  // No remembered drop, or one whose time is up, counts as finished; TryDragAMergeablePair then
  // works out which way it ended.
  if (!cell_ || Engine::Time::unscaledTime() >= landingDeadline_) return false;
  auto grid = GameServices::GetService<IGridController>();
  if (!grid) return false;
  BoardUnit* onCell = nullptr;
  grid->TryToGetFromPosition(*cell_, onCell);
  // The merged unit is a new one; the partner still there means the drop has not merged yet.
  return !onCell || onCell == standing_.Get();
}

// Also true while a drop is pending, and the pair search is skipped in that case.
bool AutoPlayMergeDrag::HasWorkLeft() const { return IsMergeUnderWay() || FindDrag().has_value(); }

// Returns the first workable pair in team order. Pairs are tried both ways round: if A cannot be
// touched, B may still be dragged onto A.
std::optional<AutoPlayMergeDrag::Drag> AutoPlayMergeDrag::FindDrag() const {
  auto units = GameServices::GetService<Core::Units::IBoardUnitsService>();
  auto merge = GameServices::GetService<IMergeService>();
  auto grid = GameServices::GetService<IGridController>();
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!units || !merge || !grid || !events || !events->pointerCamera()) return std::nullopt;
  const std::vector<BoardUnit*> team = units->GetTeamUnits(Team::Player, nullptr, true);
  for (BoardUnit* moved : team) {
    if (!moved || IsRefused(moved) || !CellOf(*grid, *moved)) continue;
    std::optional<Engine::Vector2> from;
    for (BoardUnit* standing : team) {
      if (!standing || !merge->IsMergePossible(moved, standing)) continue;
      const std::optional<Engine::Vector2Int> cell = CellOf(*grid, *standing);
      if (!cell) continue;
      const std::optional<Engine::Vector2> to =
          events->pointerCamera()->WorldToScreenPoint(grid->FromCellIndexToCellCenterWorldPosition(*cell));
      if (!to) continue;
      // Looked up only once a partner with a visible cell is found, then kept for the remaining
      // partners, as each lookup may cost several raycasts.
      if (!from) from = TouchPoint(*events, *moved);
      // With no point to touch this unit, no other partner can help, so the search goes on to the
      // next unit to move.
      if (!from) break;
      return Drag{moved, standing, *cell, *from, *to};
    }
  }
  return std::nullopt;
}

bool AutoPlayMergeDrag::TryDragAMergeablePair() {
  if (IsMergeUnderWay()) return false;
  if (cell_) {
    // The last drop's time ran out with no merged unit on the cell.
    auto grid = GameServices::GetService<IGridController>();
    BoardUnit* onCell = nullptr;
    // Landed means that a unit other than the old partner holds the cell. If A was dropped on B
    // and B is still there after 3 seconds, or the cell is empty, A is refused.
    const bool landed = grid && grid->TryToGetFromPosition(*cell_, onCell) && onCell != standing_.Get();
    if (!landed && moved_) refused_.push_back(moved_);
    // Cleared so that one drop is judged once only.
    cell_.reset();
  }
  // References whose unit is gone are dropped, which keeps the list from growing.
  std::erase_if(refused_, [](const Engine::Ref<BoardUnit>& r) { return !r; });
  const std::optional<Drag> drag = FindDrag();
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!drag || !events) return false;
  events->Press(PointerId, drag->from);
  for (int step = 1; step <= MoveSteps; ++step) {
    // The cast avoids integer division, which would give 0 until the last step. From x 100 to 500
    // the eight moves go 150, 200 and so on to 500, so the finger is on the target before the
    // release.
    const float t = static_cast<float>(step) / MoveSteps;
    events->Move(PointerId, {drag->from.x + (drag->to.x - drag->from.x) * t, drag->from.y + (drag->to.y - drag->from.y) * t});
  }
  events->Release(PointerId, drag->to);
  // Remembered only after the release, for IsMergeUnderWay and the next attempt to check.
  moved_ = drag->moved;
  standing_ = drag->standing;
  cell_ = drag->cell;
  landingDeadline_ = Engine::Time::unscaledTime() + LandingSeconds;
  return true;
}

}  // namespace Vantorel
