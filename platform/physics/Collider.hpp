#pragma once

#include <functional>

#include "platform/core/Vector.hpp"

namespace Engine {

// What a sphere collider is registered with.
//
// The centre is pulled through `center` at every query rather than pushed by the owner each
// fixed step: a query then always sees where the object is now, whatever order the objects'
// updates ran in, and an owner cannot forget to sync. The owner unregisters the collider before
// it goes away, exactly as it must for `userData`.
struct SphereColliderDesc {
  int instanceId = 0;                  // the collider's own instance id; unique in its world
  std::function<Vector3()> center;     // world centre, read at query time; required
  float radius = 0.5f;                 // >= 0
  int layer = 0;                       // 0..31
  bool enabled = true;
  void* userData = nullptr;            // the owning object, never dereferenced here
};

// A registered sphere. Owned by its PhysicsWorld; the address stays valid until the collider is
// removed or the world destroyed.
class Collider {
 public:
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;

  int InstanceId() const { return instanceId_; }
  // Asks the centre provider.
  Vector3 Center() const { return center_(); }
  float Radius() const { return radius_; }
  // std::invalid_argument when negative or not finite.
  void SetRadius(float radius);
  int Layer() const { return layer_; }
  // std::out_of_range outside 0..31.
  void SetLayer(int layer);
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void* UserData() const { return userData_; }

 private:
  friend class PhysicsWorld;
  explicit Collider(SphereColliderDesc desc);

  int instanceId_;
  std::function<Vector3()> center_;
  float radius_ = 0.0f;
  int layer_ = 0;
  bool enabled_;
  void* userData_;
};

}  // namespace Engine
