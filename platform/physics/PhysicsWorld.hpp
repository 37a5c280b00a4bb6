#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/LayerMask.hpp"

namespace Engine {

// One collider a ray went through: where it first met it and how far along the ray that is.
struct ColliderHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

// The sphere and box colliders of one scene and the queries over them. Main thread only.
class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Registers a sphere. std::invalid_argument when the instance id is already registered or the
  // description is unusable (no centre provider, bad radius); std::out_of_range for a bad layer.
  Collider& AddSphereCollider(SphereColliderDesc desc);
  // Registers a box, with the same rules (no size provider is unusable too).
  Collider& AddBoxCollider(BoxColliderDesc desc);
  // false when no collider has that id.
  bool RemoveCollider(int instanceId);
  Collider* FindCollider(int instanceId) const;
  int ColliderCount() const { return static_cast<int>(colliders_.size()); }

  // Writes every enabled collider on a layer of `layerMask` that touches or overlaps the query
  // sphere (for a sphere: centre distance <= sum of radii, in 3D; for a box: the rectangle's
  // nearest point within the radius) into `results`, in registration order,
  // and returns how many it wrote: at most results.size(); entries after them are left as they
  // were. Each collider is one result, so an owner with two colliders appears twice.
  // std::invalid_argument when the centre is not finite or the radius is negative or not finite.
  // Centre providers must not add or remove colliders.
  int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                            uint32_t layerMask = LayerMask::AllLayers) const;

  // Every enabled collider on a layer of `layerMask` that the ray meets within maxDistance of
  // its origin, nearest first (equal distances in registration order). The direction need not
  // be of unit length; distances are in world units. A ray starting inside a sphere meets it at
  // distance 0; a box is met where the ray crosses its plane, so a ray along that plane misses
  // it. std::invalid_argument when the origin or direction is not finite, the direction is zero
  // or maxDistance is negative or NaN (infinity reaches everything ahead).
  std::vector<ColliderHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                      uint32_t layerMask = LayerMask::AllLayers) const;

 private:
  Collider& Add(std::unique_ptr<Collider> collider);

  std::vector<std::unique_ptr<Collider>> colliders_;  // registration order
  std::unordered_map<int, Collider*> byId_;
};

}  // namespace Engine
