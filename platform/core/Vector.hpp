/*
 * Provides plain value types for float vectors and integer cells, with arithmetic that returns new
 * values and leaves the operands alone. Conversions run implicitly where a component is added or
 * widened (Vector2Int to Vector2, Vector2 to Vector3) and must be spelled out where one is lost.
 * Lengths, distances and normalizing all build on sqrMagnitude.
 */
#pragma once

// Small vector types for positions, directions and grid cells. Floats, as the engine's own;
// world space is left-handed with +Y up and +Z forward.

#include <cmath>

namespace Engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z may be left out, so Vector3(2, 3) is a point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // Needs no square root, so it is the cheaper choice for comparing lengths; compare it with a
  // squared limit, such as 25 for a length of 5.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The unit vector in this direction; zero for (nearly) zero vectors.
  Vector3 normalized() const {
    // The length is computed once and tested before dividing, so a zero vector cannot produce NaN.
    // For (3, 0, 4) the length is 5 and the result is (0.6, 0, 0.8); a vector of length 0.00001 or
    // less gives zero.
    float length = magnitude();
    return length > 1e-5f ? Vector3{x / length, y / length, z / length} : zero();
  }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments matters: Cross(right, up) is (0, 0, 1), which is forward, while
  // Cross(up, right) is back. Parallel vectors give zero.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
  }
  // Component-wise product.
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // t is clamped to [0, 1].
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping keeps the result between a and b. From x = 2 to x = 10, t = 0.25 gives 4, and t = 3
    // gives the same as t = 1. A NaN t fails both tests and passes through.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Does not test s, so the caller must rule out zero; normalized() does its own length test for
  // that reason.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  // The sum is complete before it is assigned, so v += v works. The other compound operators
  // follow the same pattern.
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
  // Compares each component exactly, so values that differ only by rounding are unequal, and a
  // vector holding NaN does not equal itself. Test Distance against a small limit when a tolerance
  // is needed.
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z, as the engine's implicit conversion does.
  constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
  // Being implicit, this lets a Vector2 be passed wherever a Vector3 is taken, with z as 0. The
  // way back is explicit because it discards z.
  constexpr operator Vector3() const { return {x, y, 0.0f}; }

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 left() { return {-1, 0}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float length = magnitude();
    // Same cutoff as Vector3, so converting a vector between the two types with z = 0 does not
    // change which vectors count as zero.
    return length > 1e-5f ? Vector2{x / length, y / length} : zero();
  }
  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }

  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  friend constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }
  friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // Floats hold whole numbers exactly up to 16777216; larger cell coordinates may be rounded. C++
  // applies only one user-defined conversion implicitly, so going on to Vector3 needs an explicit
  // Vector2 in between.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }

  constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Engine
