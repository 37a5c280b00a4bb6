#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// An agent counts as arrived within this distance beyond its stopping distance.
inline constexpr float kArrivalTolerance = 0.01f;

struct PlanarVelocity {
  float x = 0.0f;
  float y = 0.0f;
};

// The velocity an agent asks for on its way to a destination, for one step of `step` seconds:
// full speed, then braking at its acceleration so that it comes to rest at the stopping
// distance instead of overshooting, and never further in one step than what remains.
inline PlanarVelocity ArrivalVelocity(float fromX, float fromY, float toX, float toY, float speed,
                                      float acceleration, float stoppingDistance, float step) {
  const float dx = toX - fromX;
  const float dy = toY - fromY;
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float remaining = distance - stoppingDistance;
  if (remaining <= kArrivalTolerance || speed <= 0.0f || step <= 0.0f) return {};
  const float braking = std::sqrt(2.0f * acceleration * remaining);
  const float wanted = std::min({speed, braking, remaining / step});
  return {dx / distance * wanted, dy / distance * wanted};
}

}  // namespace Engine
