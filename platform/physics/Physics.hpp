#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace Engine {

class Behaviour;
class GameObject;
class SphereCollider;

// One collider a ray met.
struct RaycastHit {
  // The SphereCollider or BoxCollider component.
  Behaviour* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;

  GameObject& gameObject() const;
};

// The queries of the running game over the colliders that are enabled on active objects. One world per thread, which is the game's main thread; the colliders enter it when
// enabled and leave it when disabled or destroyed.
class Physics {
 public:
  Physics() = delete;

  // The colliders this thread's components have registered.
  static PhysicsWorld& World();

  // Writes every collider on a layer of `layerMask` whose sphere touches or overlaps the query
  // sphere into `results`, in the order the colliders were enabled, and returns how many it
  // wrote (at most results.size()). A collider destroyed this frame is no longer found. Each
  // collider is one result, so an object with two colliders appears twice.
  // std::invalid_argument when the centre is not finite or the radius negative or not finite.
  static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<SphereCollider*> results,
                                   uint32_t layerMask = LayerMask::AllLayers);

  // Every sphere and box collider on a layer of `layerMask` that the ray meets within
  // maxDistance of its origin, nearest first (see PhysicsWorld::RaycastAll for the geometry and
  // the errors). A collider destroyed this frame is no longer found.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask = LayerMask::AllLayers);
};

}  // namespace Engine
