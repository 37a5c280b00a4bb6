#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/physics/ColliderRegistration.hpp"

namespace Engine {

class FieldReader;

// A sphere around its object's world position that overlap queries (Physics) find while the
// collider is enabled and its object active. The radius is in world units: the object's scale
// does not change it. The collider takes its object's layer when it becomes enabled.
//
//   {"$type": "SphereCollider", "radius": 0.5}
class SphereCollider final : public Behaviour {
 public:
  SphereCollider() = default;

  float radius() const { return radius_; }
  // std::invalid_argument when negative or not finite.
  void SetRadius(float radius);
  // The world centre: its object's position.
  Vector3 center() const;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float radius_ = 0.5f;
  ColliderRegistration registration_;
};

}  // namespace Engine
