#include "platform/physics/Physics.hpp"

#include <vector>

#include "platform/physics/SphereCollider.hpp"

namespace Engine {

PhysicsWorld& Physics::World() {
  thread_local PhysicsWorld world;
  return world;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<SphereCollider*> results,
                                   uint32_t layerMask) {
  PhysicsWorld& world = World();
  // The world holds colliders whose component was destroyed this frame until the destruction
  // phase unregisters them: ask for all hits, then skip those.
  thread_local std::vector<Collider*> hits;
  hits.assign(static_cast<size_t>(world.ColliderCount()), nullptr);
  const int found = world.OverlapSphereNonAlloc(center, radius, hits, layerMask);
  size_t written = 0;
  for (int i = 0; i < found && written < results.size(); ++i) {
    auto* collider = static_cast<SphereCollider*>(hits[static_cast<size_t>(i)]->UserData());
    if (!collider || collider->IsDestroyed()) continue;
    results[written++] = collider;
  }
  return static_cast<int>(written);
}

}  // namespace Engine
