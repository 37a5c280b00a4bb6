#pragma once

#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

// Position, rotation and scale of a game object, relative to its parent; every game object has
// exactly one, created with it. World values are computed through the parent chain.
class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(const Vector3& worldPosition);
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position) { localPosition_ = position; }

  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation.normalized(); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
  // The world scale, ignoring the skew that rotated, non-uniformly scaled parents would give.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
  Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
  }

  // Turns +Z toward the point (world space), keeping +Y as close to worldUp as it can.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  // The hierarchy, as on the game object.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // The first direct child with this name, or null.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  Transform() = default;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace Engine
