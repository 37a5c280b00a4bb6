#include "platform/physics/SphereCollider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Physics.hpp"

namespace Engine {

SphereCollider::~SphereCollider() { Unregister(); }

void SphereCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius < 0.0f) {
    throw std::invalid_argument("SphereCollider: radius " + std::to_string(radius) + " must be finite and not negative");
  }
  radius_ = radius;
  if (registered_) {
    if (Collider* collider = Physics::World().FindCollider(GetInstanceID())) collider->SetRadius(radius);
  }
}

Vector3 SphereCollider::center() const { return transform().position(); }

void SphereCollider::Deserialize(const FieldReader& fields) {
  float radius = radius_;
  fields.Read("radius", radius);
  SetRadius(radius);
}

void SphereCollider::OnEnable() {
  if (registered_) return;
  SphereColliderDesc desc;
  desc.instanceId = GetInstanceID();
  // Pulled at query time; the collider leaves the world before it goes away.
  desc.center = [this] { return center(); };
  desc.radius = radius_;
  desc.layer = gameObject().layer();
  desc.userData = this;
  Physics::World().AddSphereCollider(std::move(desc));
  registered_ = true;
}

void SphereCollider::OnDisable() { Unregister(); }

void SphereCollider::Unregister() {
  if (!registered_) return;
  Physics::World().RemoveCollider(GetInstanceID());
  registered_ = false;
}

}  // namespace Engine
