#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

// Position, rotation and scale of a game object, relative to its parent; every game object has
// exactly one, created with it. World values are those of the parent chain; each transform
// keeps its own (the local-to-world map, its inverse, the world rotation and scale) from the
// first read after a change until it or a parent changes or it moves to another parent.

// An affine map of points: p' = x * p.x + y * p.y + z * p.z + origin.
struct AffineMap {
  Vector3 x{1, 0, 0};
  Vector3 y{0, 1, 0};
  Vector3 z{0, 0, 1};
  Vector3 origin{0, 0, 0};

  Vector3 ApplyToPoint(const Vector3& p) const { return x * p.x + y * p.y + z * p.z + origin; }
  Vector3 ApplyToVector(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
  // This map after `inner` (inner first).
  AffineMap After(const AffineMap& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), ApplyToVector(inner.z), ApplyToPoint(inner.origin)};
  }
};

class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(const Vector3& worldPosition);
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkWorldChanged();
  }

  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.normalized();
    MarkWorldChanged();
  }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkWorldChanged();
  }
  // The world scale, ignoring the skew that rotated, non-uniformly scaled parents would give.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& localPoint) const { return localToWorldMatrix().ApplyToPoint(localPoint); }
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const { return worldToLocalMatrix().ApplyToPoint(worldPoint); }
  // Local points to world points (position, rotation and scale of this object and every
  // parent), and back; a zero scale maps its axis to 0 on the way back.
  const AffineMap& localToWorldMatrix() const;
  const AffineMap& worldToLocalMatrix() const;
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
  friend class SceneManager;
  Transform() = default;

  // Forgets the world values kept by this transform and every one below it; SceneManager calls
  // it when the object moves to another parent.
  void MarkWorldChanged() const;

  enum Kept : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8 };
  // Which world values are up to date. A child keeps a value only while its parent keeps the
  // same one, so a transform that keeps nothing has children that keep nothing either.
  mutable std::uint8_t kept_ = 0;
  mutable AffineMap localToWorld_;
  mutable AffineMap worldToLocal_;
  mutable Quaternion worldRotation_;
  mutable Vector3 lossyScale_;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace Engine
