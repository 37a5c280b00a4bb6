#pragma once

#include "platform/core/Vector.hpp"

namespace Engine {

class Camera;

// A camera's world-to-screen mapping worked out once, for drawers that project many points: the
// camera's axes in the world, scaled to pixels, and the pixel its centre falls on. Valid while
// the camera, its transform and the screen size stay as they were.
struct ScreenProjection {
  Vector3 cameraPosition;
  Vector3 right;    // pixels per world unit along the camera's x axis
  Vector3 up;       // pixels per world unit along its y axis
  Vector3 forward;  // its viewing direction (depth in world units)
  Vector2 centre;   // pixel of the camera's position

  static ScreenProjection Of(const Camera& camera);

  Vector3 Apply(Vector3 world) const {
    Vector3 d = world - cameraPosition;
    return {centre.x + Vector3::Dot(right, d), centre.y + Vector3::Dot(up, d), Vector3::Dot(forward, d)};
  }
  // Where a world direction goes: the pixel step of moving along it by its length.
  Vector3 ApplyToDirection(Vector3 direction) const {
    return {Vector3::Dot(right, direction), Vector3::Dot(up, direction), Vector3::Dot(forward, direction)};
  }
};

// While one lives, ScreenProjection::Of(camera) gives the mapping worked out when it began: the
// render world holds one over the world drawers, which cannot move the camera, so a thousand
// sprites do not work the same mapping out a thousand times.
class FrozenScreenProjection {
 public:
  explicit FrozenScreenProjection(const Camera& camera);
  ~FrozenScreenProjection();
  FrozenScreenProjection(const FrozenScreenProjection&) = delete;
  FrozenScreenProjection& operator=(const FrozenScreenProjection&) = delete;

 private:
  const Camera* previousCamera_;
  ScreenProjection previous_;
};

}  // namespace Engine
