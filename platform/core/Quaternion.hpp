#pragma once

#include "platform/core/Vector.hpp"

namespace Engine {

// A rotation. Composition reads right to left: (a * b) * v rotates v by b, then by a.
// Euler angles are in degrees and apply z, then x, then y, as the engine's own.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // The rotation whose +Z looks along `forward` and whose +Y is as close to `upwards` as it can
  // be. A zero forward gives the identity.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  static Quaternion Inverse(const Quaternion& q);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);

  Quaternion normalized() const;
  // Degrees in [0, 360) each.
  Vector3 eulerAngles() const;

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(const Vector3& v) const;
  friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Engine
