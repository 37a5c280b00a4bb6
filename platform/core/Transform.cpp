#include "platform/core/Transform.hpp"

#include "platform/core/GameObject.hpp"

namespace Engine {
namespace {
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
  Transform* up = parent();
  return up ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
  Transform* up = parent();
  Vector3 inParent = up ? up->InverseTransformPoint(worldPoint) : worldPoint;
  Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
          SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& worldPosition) {
  Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
  Transform* up = parent();
  return up ? (up->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  Transform* up = parent();
  localRotation_ = (up ? Quaternion::Inverse(up->rotation()) * worldRotation : worldRotation).normalized();
}

Vector3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - position();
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

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* current = this; current; current = current->parent())
    if (current == &ancestor) return true;
  return false;
}

}  // namespace Engine
