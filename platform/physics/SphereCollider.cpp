/*
 * Connects a sphere component to the physics world through registration_. Enabling describes the
 * sphere and registers it, disabling removes it, and radius_ keeps the value in between.
 */
#include "platform/physics/SphereCollider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius < 0.0f) {
    throw std::invalid_argument("SphereCollider: radius " + std::to_string(radius) + " must be finite and not negative");
  }
  radius_ = radius;
  // The registered collider has its own radius, so it must be updated too; while unregistered,
  // OnEnable passes radius_ on later.
  if (Collider* collider = registration_.Get()) collider->SetRadius(radius);
}

Vector3 SphereCollider::center() const { return transform().position(); }

void SphereCollider::Deserialize(const FieldReader& fields) {
  // Loaded values go through SetRadius, so bad data throws as a bad call would.
  float radius = radius_;
  fields.Read("radius", radius);
  SetRadius(radius);
}

void SphereCollider::OnEnable() {
  if (registration_.IsRegistered()) return;
  SphereColliderDesc desc;
  desc.instanceId = GetInstanceID();
  // Pulled at query time; the collider leaves the world before it goes away.
  desc.center = [this] { return center(); };
  desc.radius = radius_;
  desc.layer = gameObject().layer();
  desc.userData = this;
  registration_.Add(std::move(desc));
}

void SphereCollider::OnDisable() { registration_.Remove(); }

}  // namespace Engine
