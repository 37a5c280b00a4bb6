#include "platform/physics/Physics.hpp"

#include <vector>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace Engine {

namespace {

// The component that registered the collider; null when it was destroyed this frame (the world
// holds it until the destruction phase unregisters it).
Behaviour* LiveComponentOf(const Collider& collider) {
  Behaviour* component = nullptr;
  if (collider.Shape() == ColliderShape::Sphere) {
    component = static_cast<SphereCollider*>(collider.UserData());
  } else {
    component = static_cast<BoxCollider*>(collider.UserData());
  }
  return component && !component->IsDestroyed() ? component : nullptr;
}

}  // namespace

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

PhysicsWorld& Physics::World() {
  thread_local PhysicsWorld world;
  return world;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<SphereCollider*> results,
                                   uint32_t layerMask) {
  PhysicsWorld& world = World();
  // Boxes are in the same world; this query hands out spheres only.
  thread_local std::vector<Collider*> hits;
  hits.assign(static_cast<size_t>(world.ColliderCount()), nullptr);
  const int found = world.OverlapSphereNonAlloc(center, radius, hits, layerMask);
  size_t written = 0;
  for (int i = 0; i < found && written < results.size(); ++i) {
    const Collider& hit = *hits[static_cast<size_t>(i)];
    if (hit.Shape() != ColliderShape::Sphere || !LiveComponentOf(hit)) continue;
    results[written++] = static_cast<SphereCollider*>(hit.UserData());
  }
  return static_cast<int>(written);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  for (const ColliderHit& hit : World().RaycastAll(origin, direction, maxDistance, layerMask)) {
    if (Behaviour* component = LiveComponentOf(*hit.collider)) hits.push_back({component, hit.point, hit.distance});
  }
  return hits;
}

}  // namespace Engine
