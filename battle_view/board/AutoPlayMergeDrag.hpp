#pragma once

#include <optional>
#include <vector>

#include "battle/units/BoardUnit.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel {

// When the game plays by itself: drags one of two player units that may merge onto the other
// with a finger of its own, injected into the event system as a press on the unit, moves across
// the board and a release over its partner's cell. The grid, the stage controller and the merge
// service see the drop a player's drag makes. Only a unit the finger really touches (the top hit
// under it, not a panel in front) is dragged.
class AutoPlayMergeDrag {
 public:
  using BoardUnit = Core::Units::BoardUnit;

  // A pointer apart from the player's fingers.
  static constexpr int PointerId = 17;
  // How long a drop has for the merged unit to land on the partner's cell before it counts as
  // refused (unscaled seconds); a refused unit is not dragged again.
  static constexpr float LandingSeconds = 3.0f;
  // The moves between press and release, as a finger sliding over the board.
  static constexpr int MoveSteps = 8;

  // Injects the drag of the first pair found: false when a drag is still under way, or no pair
  // may merge, or none of them is under a finger.
  bool TryDragAMergeablePair();
  // The last drag's merged unit has not landed yet and its time has not run out.
  bool IsMergeUnderWay() const;
  // A merge is under way or a pair is there to drag.
  bool HasWorkLeft() const;

 private:
  struct Drag {
    BoardUnit* moved = nullptr;
    BoardUnit* standing = nullptr;
    Engine::Vector2Int cell;
    Engine::Vector2 from;
    Engine::Vector2 to;
  };

  std::optional<Drag> FindDrag() const;
  bool IsRefused(const BoardUnit* unit) const;

  Engine::Ref<BoardUnit> moved_;
  Engine::Ref<BoardUnit> standing_;
  std::optional<Engine::Vector2Int> cell_;
  float landingDeadline_ = 0.0f;
  std::vector<Engine::Ref<BoardUnit>> refused_;
};

}  // namespace Vantorel
