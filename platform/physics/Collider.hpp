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

// What a box collider is registered with: a rectangle in the world's x/y plane at the depth of
// its centre, axis-aligned (the object's rotation does not turn it). Centre and size are pulled
// at query time, like a sphere's centre.
struct BoxColliderDesc {
  int instanceId = 0;                  // unique in its world, shared with the spheres
  std::function<Vector3()> center;     // world centre; required
  std::function<Vector2()> size;       // world width and height (scale applied), each >= 0; required
  int layer = 0;                       // 0..31
  bool enabled = true;
  void* userData = nullptr;            // the owning object, never dereferenced here
};

enum class ColliderShape { Sphere, Box };

// A registered sphere or box. Owned by its PhysicsWorld; the address stays valid until the
// collider is removed or the world destroyed.
class Collider {
 public:
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;

  int InstanceId() const { return instanceId_; }
  ColliderShape Shape() const { return shape_; }
  // Asks the centre provider.
  Vector3 Center() const { return center_(); }
  // A sphere's radius; 0 for a box.
  float Radius() const { return radius_; }
  // A box's world width and height from its size provider, each made at least 0 (a mirrored
  // object's negative scale still covers its area); zero for a sphere.
  Vector2 BoxSize() const;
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
  explicit Collider(BoxColliderDesc desc);

  int instanceId_;
  ColliderShape shape_;
  std::function<Vector3()> center_;
  std::function<Vector2()> size_;
  float radius_ = 0.0f;
  int layer_ = 0;
  bool enabled_;
  void* userData_;
};

}  // namespace Engine
