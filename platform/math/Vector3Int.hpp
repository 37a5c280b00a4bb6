#pragma once

#include <compare>

namespace Engine {

// A whole-number position in a grid of cells (tile maps), x and y across the plane and z the
// layer. Ordered by z, then y, then x, so that a sorted set of cells reads row by row.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }

  constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
  friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
  friend constexpr std::strong_ordering operator<=>(const Vector3Int& a, const Vector3Int& b) {
    if (auto c = a.z <=> b.z; c != 0) return c;
    if (auto c = a.y <=> b.y; c != 0) return c;
    return a.x <=> b.x;
  }
};

}  // namespace Engine
