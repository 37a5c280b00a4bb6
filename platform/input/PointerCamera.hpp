#pragma once

#include <optional>

#include "platform/core/Vector.hpp"

namespace Engine {

class Camera;

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

// How the event system turns screen points into world rays and world points into screen points:
// the one place a camera enters input. MainCameraRays answers for the main camera; tests use
// their own orthographic stand-in.
class IPointerCamera {
 public:
  virtual ~IPointerCamera() = default;
  // Reported to handlers as the camera that saw a press; may be null.
  virtual Camera* camera() const = 0;
  // Nothing when there is no camera to look through.
  virtual std::optional<Ray> ScreenPointToRay(Vector2 screenPoint) const = 0;
  virtual std::optional<Vector2> WorldToScreenPoint(Vector3 worldPoint) const = 0;
};

}  // namespace Engine
