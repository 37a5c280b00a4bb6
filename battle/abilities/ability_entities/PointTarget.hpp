#pragma once

#include "battle/entities/ITarget.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Units::AI {

// A fixed point on the board to move to (the destination of pushes, pulls and teleports). Every
// point is clamped inside the current grid's limits, so a unit is never sent off the board.
// Building one needs the grid controller in the service locator; without it the constructors
// raise the grid's std::runtime_error.
class PointTarget final : public ITarget {
 public:
  // Pull distance: how far from the target position, towards the start, the point lies.
  static constexpr float PullDistance = 1.1f;
  // Two points closer than this have no direction between them.
  static constexpr float DirectionEpsilon = 0.00001f;

  // The target's logic position.
  explicit PointTarget(const ITarget& target);
  explicit PointTarget(Engine::Vector2 position);
  // PullDistance from the target position towards the start position (the target position
  // itself when the two coincide).
  PointTarget(Engine::Vector2 targetPosition, Engine::Vector2 startPos);
  // maxDistance from the start position, straight away from the reference (the start position
  // itself when the two coincide).
  PointTarget(Engine::Vector2 startPos, Engine::Vector2 oppositeDirectionReference, float maxDistance);

  bool IsValidTarget() const override { return true; }
  Engine::Vector2 GetLogicPosition() const override { return pointPosition_; }
  float GetNavigationColliderRadius() const override { return 0.0f; }

  Engine::Vector2 pointPosition() const { return pointPosition_; }

 private:
  static Engine::Vector2 ClampInsideGrid(Engine::Vector2 point);
  // The unit vector from `from` to `to`, or zero when the two coincide.
  static Engine::Vector2 Direction(Engine::Vector2 from, Engine::Vector2 to);

  Engine::Vector2 pointPosition_;
};

}  // namespace Vantorel::Core::Units::AI
