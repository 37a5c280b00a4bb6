#pragma once

#include "platform/core/Vector.hpp"

namespace Vantorel {

// Destinations of forced movements, always inside the current grid's limits (x and y clamped
// between its minimum and maximum corners; unchanged when no grid is registered).
struct GridPoint {
  static Engine::Vector2 Clamp(Engine::Vector2 point);
  // 1.1 units from targetPosition towards startPosition (targetPosition itself when the two
  // coincide): where a pulled unit ends, next to its puller.
  static Engine::Vector2 NextTo(Engine::Vector2 targetPosition, Engine::Vector2 startPosition);
  // maxDistance from startPosition, straight away from oppositeDirectionReference (startPosition
  // itself when the two coincide): where a pushed unit ends.
  static Engine::Vector2 AwayFrom(Engine::Vector2 startPosition, Engine::Vector2 oppositeDirectionReference,
                                  float maxDistance);
};

}  // namespace Vantorel
