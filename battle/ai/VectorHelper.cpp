#include "battle/ai/VectorHelper.hpp"

namespace Vantorel::Core::Units::AI {

bool VectorHelper::IsDistanceLessThanRange(Engine::Vector2 start, Engine::Vector2 end, float range) {
  // Squares on both sides: no square root per test, and a negative range squares like its size.
  return (end - start).sqrMagnitude() <= range * range;
}

bool VectorHelper::IsTargetOnTheRight(Engine::Vector2 reference, Engine::Vector2 target) { return reference.x > target.x; }

}  // namespace Vantorel::Core::Units::AI
