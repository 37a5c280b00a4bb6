/*
 * Checks a rectangle's centre and size and keeps it in the physics world while the component is
 * enabled. The world gets callbacks instead of numbers, so moving, scaling or resizing needs no
 * new registration; the layer is copied once in OnEnable.
 */
#include "platform/physics/BoxCollider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace Engine {

namespace {

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void BoxCollider::SetCenter(Vector2 center) {
  if (!IsFinite(center)) throw std::invalid_argument("BoxCollider: the centre must be finite");
  center_ = center;
}

void BoxCollider::SetSize(Vector2 size) {
  // NaN is not less than 0, so the finite test has to catch it.
  if (!IsFinite(size) || size.x < 0.0f || size.y < 0.0f) {
    throw std::invalid_argument("BoxCollider: size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                                ") must be finite and not negative");
  }
  size_ = size;
}

Vector3 BoxCollider::worldCenter() const {
  const Vector3 scale = transform().lossyScale();
  // The scale keeps its sign here, so mirroring flips the offset too: 0.25 at scale -2 moves the
  // centre by -0.5.
  return transform().position() + Vector3{center_.x * scale.x, center_.y * scale.y, 0.0f};
}

Vector2 BoxCollider::worldSize() const {
  const Vector3 scale = transform().lossyScale();
  // A width of 2 at scale -1.5 gives 3.
  return {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)};
}

void BoxCollider::Deserialize(const FieldReader& fields) {
  Vector2 center = center_;
  Vector2 size = size_;
  fields.Read("center", center);
  fields.Read("size", size);
  // Both checked before either is kept, so a bad size leaves the collider as it was.
  if (!IsFinite(center)) throw std::invalid_argument("BoxCollider: the centre must be finite");
  SetSize(size);
  center_ = center;
}

void BoxCollider::OnEnable() {
  if (registration_.IsRegistered()) return;
  BoxColliderDesc desc;
  desc.instanceId = GetInstanceID();
  // Pulled at query time; the collider leaves the world before it goes away.
  desc.center = [this] { return worldCenter(); };
  desc.size = [this] { return worldSize(); };
  desc.layer = gameObject().layer();
  // Must be a BoxCollider pointer, since Physics casts the void pointer back to that type.
  desc.userData = this;
  registration_.Add(std::move(desc));
}

void BoxCollider::OnDisable() { registration_.Remove(); }

}  // namespace Engine
