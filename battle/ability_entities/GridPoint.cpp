/*
 * Works out where pushed and pulled units end, passing each result through Clamp last so that the
 * added distance cannot leave the grid.
 */
#include "battle/ability_entities/GridPoint.hpp"

#include <algorithm>
#include <memory>

#include "stages/grid/GridController.hpp"

namespace Vantorel {

namespace {
constexpr float kSamePoint = 0.00001f;
constexpr float kNextToDistance = 1.1f;
}  // namespace

Engine::Vector2 GridPoint::Clamp(Engine::Vector2 point) {
  std::shared_ptr<IGridController> grid;
  if (!GridController::TryGetInstance(grid) || !grid) return point;
  const auto [maximum, minimum] = grid->GetGridLimitsInWorldPosition();
  // Each axis is put in order first, because std::clamp is undefined when its lower bound exceeds
  // its upper one.
  return {std::clamp(point.x, std::min(minimum.x, maximum.x), std::max(minimum.x, maximum.x)),
          std::clamp(point.y, std::min(minimum.y, maximum.y), std::max(minimum.y, maximum.y))};
}

Engine::Vector2 GridPoint::NextTo(Engine::Vector2 targetPosition, Engine::Vector2 startPosition) {
  const Engine::Vector2 toStart = startPosition - targetPosition;
  if (toStart.magnitude() <= kSamePoint) return Clamp(targetPosition);
  // Target (0, 0) and start (4, 0) give (1.1, 0) before clamping; a start at (0.5, 0) gives the
  // same point, beyond the start.
  return Clamp(targetPosition + toStart.normalized() * kNextToDistance);
}

Engine::Vector2 GridPoint::AwayFrom(Engine::Vector2 startPosition, Engine::Vector2 oppositeDirectionReference,
                                    float maxDistance) {
  const Engine::Vector2 away = startPosition - oppositeDirectionReference;
  if (away.magnitude() <= kSamePoint) return Clamp(startPosition);
  return Clamp(startPosition + away.normalized() * maxDistance);
}

}  // namespace Vantorel
