#pragma once

#include "platform/core/Vector.hpp"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Inclusive of the lower and left edges, exclusive of the upper and right ones, so that
  // rectangles that tile a plane never both contain one point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
