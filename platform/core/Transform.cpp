/*
 * Turns the local position, rotation and scale into world values on demand and caches each result
 * in the transform. A read climbs the parent chain, filling the same cache in each ancestor on the
 * way. A setter changes only local state, then drops the cached values of the whole subtree.
 * Hierarchy queries hold no state here and go through the game object.
 */
#include "platform/core/Transform.hpp"

#include "platform/core/GameObject.hpp"

namespace Engine {
namespace {
// Keeps a zero scale from putting infinities or NaN into the inverse map.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

void Transform::MarkWorldChanged() const {
  // Stopping here is sound because a cached value below implies the same one cached here, so the
  // cost of repeated setter calls without reads in between doesn't grow with the subtree. Setting
  // a bit without first reading the parent's value would break this and leave stale children.
  if (kept_ == 0) return;
  kept_ = 0;
  const GameObject& object = gameObject();
  for (int i = 0; i < object.childCount(); ++i) object.GetChild(i)->transform().MarkWorldChanged();
}

const AffineMap& Transform::localToWorldMatrix() const {
  if (!(kept_ & kMatrix)) {
    // Scale, then rotate, then move: each axis is the rotated, scaled unit vector.
    AffineMap local{localRotation_ * Vector3{localScale_.x, 0, 0}, localRotation_ * Vector3{0, localScale_.y, 0},
                    localRotation_ * Vector3{0, 0, localScale_.z}, localPosition_};
    const Transform* up = parent();
    // The parent's call sets its own kMatrix bit before this one is set, which the early return in
    // MarkWorldChanged relies on.
    localToWorld_ = up ? up->localToWorldMatrix().After(local) : local;
    kept_ |= kMatrix;
  }
  return localToWorld_;
}

const AffineMap& Transform::worldToLocalMatrix() const {
  if (!(kept_ & kInverse)) {
    // Move back, turn back, divide the scale out (a zero scale gives 0 on its axis).
    const Quaternion back = Quaternion::Inverse(localRotation_);
    const Vector3 inverseScale{SafeDivide(1.0f, localScale_.x), SafeDivide(1.0f, localScale_.y),
                               SafeDivide(1.0f, localScale_.z)};
    const Vector3 ex = back * Vector3::right(), ey = back * Vector3::up(), ez = back * Vector3::forward();
    // Columns of diag(inverseScale) * R^-1.
    AffineMap unrotate{Vector3{ex.x * inverseScale.x, ex.y * inverseScale.y, ex.z * inverseScale.z},
                       Vector3{ey.x * inverseScale.x, ey.y * inverseScale.y, ey.z * inverseScale.z},
                       Vector3{ez.x * inverseScale.x, ez.y * inverseScale.y, ez.z * inverseScale.z},
                       Vector3::zero()};
    // With no rotation, scale 2 and position 10 on x, the origin is -10 / 2 = -5, so parent-space
    // 14 maps to 14 / 2 - 5 = 2.
    unrotate.origin = unrotate.ApplyToVector(Vector3::zero() - localPosition_);
    const Transform* up = parent();
    // The inverse runs in reverse order: world to parent space first, then parent to local.
    worldToLocal_ = up ? unrotate.After(up->worldToLocalMatrix()) : unrotate;
    kept_ |= kInverse;
  }
  return worldToLocal_;
}

Vector3 Transform::position() const { return localToWorldMatrix().origin; }

void Transform::SetPosition(const Vector3& worldPosition) {
  Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(worldPosition) : worldPosition;
  MarkWorldChanged();
}

Quaternion Transform::rotation() const {
  if (!(kept_ & kRotation)) {
    const Transform* up = parent();
    // Normalizing at each level keeps rounding errors from building up down a deep chain.
    worldRotation_ = up ? (up->rotation() * localRotation_).normalized() : localRotation_;
    kept_ |= kRotation;
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  Transform* up = parent();
  // Solves parent * local = world for local.
  localRotation_ = (up ? Quaternion::Inverse(up->rotation()) * worldRotation : worldRotation).normalized();
  MarkWorldChanged();
}

Vector3 Transform::lossyScale() const {
  if (!(kept_ & kScale)) {
    const Transform* up = parent();
    lossyScale_ = up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
    kept_ |= kScale;
  }
  return lossyScale_;
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - position();
  // Squared length, so points closer than about 1e-5 leave the rotation unchanged, as they give no
  // usable direction.
  if (direction.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::parent() const {
  GameObject* up = gameObject().parent();
  return up ? &up->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
  const Transform* current = this;
  while (Transform* up = current->parent()) current = up;
  return const_cast<Transform*>(current);
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* child = gameObject().GetChild(index);
  return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
  GameObject* child = gameObject().FindChild(name);
  return child ? &child->transform() : nullptr;
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* current = this; current; current = current->parent())
    if (current == &ancestor) return true;
  return false;
}

}  // namespace Engine
