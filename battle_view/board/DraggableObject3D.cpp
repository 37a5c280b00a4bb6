/*
 * Replaces the base class's raw screen position with the point where the pointer's camera ray
 * meets the object's depth, falling back to the base when there is no ray.
 */
#include "battle_view/board/DraggableObject3D.hpp"

#include <cmath>

#include "platform/core/Transform.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/input/PointerEventData.hpp"

namespace Vantorel {

Engine::Vector3 DraggableObject3D::GetPositionFromEventData(const Engine::PointerEventData& eventData) const {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  const Engine::IPointerCamera* camera = events ? events->pointerCamera() : nullptr;
  auto ray = camera ? camera->ScreenPointToRay(eventData.position) : std::nullopt;
  if (!ray) return DraggableObject::GetPositionFromEventData(eventData);
  // Where the ray crosses the object's depth; a ray along that plane keeps its origin.
  const float depth = transform().position().z;
  // With origin z -10, direction z 0.5 and depth 0, along is 20, so a direction x of 0.1 shifts x
  // by 2. The threshold avoids dividing by almost zero.
  const float along = std::abs(ray->direction.z) > 1e-6f ? (depth - ray->origin.z) / ray->direction.z : 0.0f;
  return {ray->origin.x + ray->direction.x * along, ray->origin.y + ray->direction.y * along, 0.0f};
}

}  // namespace Vantorel
