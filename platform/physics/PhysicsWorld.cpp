#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

Collider& PhysicsWorld::AddSphereCollider(SphereColliderDesc desc) {
  if (byId_.contains(desc.instanceId)) {
    throw std::invalid_argument("PhysicsWorld: a collider with instance id " + std::to_string(desc.instanceId) +
                                " is already registered");
  }
  std::unique_ptr<Collider> collider(new Collider(std::move(desc)));
  Collider& added = *collider;
  colliders_.push_back(std::move(collider));
  byId_.emplace(added.InstanceId(), &added);
  return added;
}

bool PhysicsWorld::RemoveCollider(int instanceId) {
  const auto found = byId_.find(instanceId);
  if (found == byId_.end()) return false;
  const Collider* target = found->second;
  byId_.erase(found);
  // erase (not swap-and-pop) keeps the registration order the queries report in.
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(),
                                [target](const std::unique_ptr<Collider>& c) { return c.get() == target; }));
  return true;
}

Collider* PhysicsWorld::FindCollider(int instanceId) const {
  const auto found = byId_.find(instanceId);
  return found == byId_.end() ? nullptr : found->second;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        uint32_t layerMask) const {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
    throw std::invalid_argument("PhysicsWorld::OverlapSphereNonAlloc: the centre must be finite");
  }
  if (!std::isfinite(radius) || radius < 0.0f) {
    throw std::invalid_argument("PhysicsWorld::OverlapSphereNonAlloc: radius " + std::to_string(radius) +
                                " must be finite and not negative");
  }
  size_t count = 0;
  for (const auto& collider : colliders_) {
    if (count == results.size()) break;
    if (!collider->IsEnabled() || (layerMask & (1u << collider->Layer())) == 0) continue;
    const Vector3 other = collider->Center();
    // In double, so that spheres that exactly touch are not lost to float rounding of the squares.
    const double dx = static_cast<double>(other.x) - center.x;
    const double dy = static_cast<double>(other.y) - center.y;
    const double dz = static_cast<double>(other.z) - center.z;
    const double reach = static_cast<double>(collider->Radius()) + radius;
    if (dx * dx + dy * dy + dz * dz <= reach * reach) results[count++] = collider.get();
  }
  return static_cast<int>(count);
}

}  // namespace Engine
