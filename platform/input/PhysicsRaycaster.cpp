/*
 * Casts a ray through the pointer position and reports the colliders it meets, leaving the ranking
 * to the event system. Enabling joins the event system current at that moment and remembers it in
 * joined_, which disabling clears. The camera is chosen again for each raycast, so a replaced one
 * counts from the next event.
 */
#include "platform/input/PhysicsRaycaster.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/FieldReader.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/physics/Physics.hpp"

namespace Engine {

PhysicsRaycaster::~PhysicsRaycaster() { OnDisable(); }

void PhysicsRaycaster::SetMaxRayDistance(float distance) {
  // NaN compares false with everything, so it needs its own test; infinity passes.
  if (std::isnan(distance) || distance < 0.0f) {
    throw std::invalid_argument("PhysicsRaycaster: maxRayDistance " + std::to_string(distance) +
                                " must not be negative");
  }
  maxRayDistance_ = distance;
}

const IPointerCamera* PhysicsRaycaster::PointerCamera() const {
  if (camera_) return camera_.get();
  const EventSystem* events = EventSystem::Current();
  return events ? events->pointerCamera() : nullptr;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  const IPointerCamera* camera = PointerCamera();
  if (!camera) return;
  const std::optional<Ray> ray = camera->ScreenPointToRay(eventData.position);
  if (!ray) return;
  for (const RaycastHit& hit : Physics::RaycastAll(ray->origin, ray->direction, maxRayDistance_, eventMask_)) {
    RaycastResult result;
    result.gameObject = &hit.gameObject();
    result.camera = camera->camera();
    result.distance = hit.distance;
    results.push_back(std::move(result));
  }
}

void PhysicsRaycaster::Deserialize(const FieldReader& fields) {
  std::vector<std::string> layers;
  // Both values are gathered in locals, starting from the current ones, so a throw on a bad layer
  // or distance leaves the component's fields unchanged.
  float distance = maxRayDistance_;
  fields.Read("maxRayDistance", distance);
  uint32_t mask = eventMask_;
  if (fields.Read("eventMask", layers)) {
    // The listed layers replace the old mask instead of adding to it: masks 4 and 8 give 12, and
    // an empty list that was read gives 0.
    mask = 0;
    for (const std::string& layer : layers) mask |= LayerMask::GetMask(layer);
  }
  SetMaxRayDistance(distance);
  eventMask_ = mask;
}

void PhysicsRaycaster::OnEnable() {
  // A repeated enable keeps the first system in joined_ and does not register again.
  if (joined_) return;
  joined_ = EventSystem::Current();
  if (joined_) joined_->AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
  // Only a system still alive can be the current one.
  if (joined_ && joined_ == EventSystem::Current()) joined_->RemoveRaycaster(this);
  joined_ = nullptr;
}

}  // namespace Engine
