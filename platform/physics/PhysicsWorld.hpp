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

// The sphere colliders of one scene and the overlap queries over them. Main thread only.
class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Registers a sphere. std::invalid_argument when the instance id is already registered or the
  // description is unusable (no centre provider, bad radius); std::out_of_range for a bad layer.
  Collider& AddSphereCollider(SphereColliderDesc desc);
  // false when no collider has that id.
  bool RemoveCollider(int instanceId);
  Collider* FindCollider(int instanceId) const;
  int ColliderCount() const { return static_cast<int>(colliders_.size()); }

  // Writes every enabled collider on a layer of `layerMask` whose sphere touches or overlaps the
  // query sphere (centre distance <= sum of radii, in 3D) into `results`, in registration order,
  // and returns how many it wrote: at most results.size(); entries after them are left as they
  // were. Each collider is one result, so an owner with two colliders appears twice.
  // std::invalid_argument when the centre is not finite or the radius is negative or not finite.
  // Centre providers must not add or remove colliders.
  int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                            uint32_t layerMask = LayerMask::AllLayers) const;

 private:
  std::vector<std::unique_ptr<Collider>> colliders_;  // registration order
  std::unordered_map<int, Collider*> byId_;
};

}  // namespace Engine
