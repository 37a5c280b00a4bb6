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
};

}  // namespace Engine
