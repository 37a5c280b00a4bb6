#pragma once

#include "platform/core/Vector.hpp"

namespace Vantorel::Core::Units::AI {

// The distance and side tests the AI and the board unit share.
class VectorHelper {
 public:
  VectorHelper() = delete;

  // The squared distance is at most range²: a point exactly at the range counts as in range.
  static bool IsDistanceLessThanRange(Engine::Vector2 start, Engine::Vector2 end, float range);
  // The reference lies at a larger x than the target.
  static bool IsTargetOnTheRight(Engine::Vector2 reference, Engine::Vector2 target);
};

}  // namespace Vantorel::Core::Units::AI
