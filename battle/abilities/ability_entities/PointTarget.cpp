/*
 * Builds a fixed target point in one of several ways, each of which ends in ClampInsideGrid, so
 * the stored position is within the grid limits as they were at construction. The grid controller
 * must therefore be available by then.
 */
#include "battle/abilities/ability_entities/PointTarget.hpp"

#include "battle/stage_link/GridControllerLocator.hpp"

namespace Vantorel::Core::Units::AI {
namespace {

// Lower bound first, like the engine's clamp: a grid whose corners come the wrong way round
// still gives a point, where std::clamp would be undefined.
float Clamp(float value, float minimum, float maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

}  // namespace

PointTarget::PointTarget(const ITarget& target) : pointPosition_(ClampInsideGrid(target.GetLogicPosition())) {}

PointTarget::PointTarget(Engine::Vector2 position) : pointPosition_(ClampInsideGrid(position)) {}

// Starts at the target and goes PullDistance towards startPos; if the two coincide, the direction
// is zero and the point is the target itself.
PointTarget::PointTarget(Engine::Vector2 targetPosition, Engine::Vector2 startPos)
    : pointPosition_(ClampInsideGrid(targetPosition + Direction(targetPosition, startPos) * PullDistance)) {}

// Moves away from the reference: start (2, 0), reference (0, 0) and maxDistance 3 give (5, 0)
// before clamping.
PointTarget::PointTarget(Engine::Vector2 startPos, Engine::Vector2 oppositeDirectionReference, float maxDistance)
    : pointPosition_(ClampInsideGrid(startPos + Direction(oppositeDirectionReference, startPos) * maxDistance)) {}

Engine::Vector2 PointTarget::Direction(Engine::Vector2 from, Engine::Vector2 to) {
  const Engine::Vector2 offset = to - from;
  const float length = offset.magnitude();
  return length > DirectionEpsilon ? offset / length : Engine::Vector2::zero();
}

Engine::Vector2 PointTarget::ClampInsideGrid(Engine::Vector2 point) {
  // The limits come with the maximum corner first; swapping the names would swap the bounds.
  const auto [maximum, minimum] = GridControllerLocator::Instance()->GetGridLimitsInWorldPosition();
  return {Clamp(point.x, minimum.x, maximum.x), Clamp(point.y, minimum.y, maximum.y)};
}

}  // namespace Vantorel::Core::Units::AI
