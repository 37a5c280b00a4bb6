/*
 * Converts between screen points and world space through the main camera, keeping no camera
 * pointer of its own; with no main camera both conversions return nullopt.
 */
#include "platform/input/MainCameraRays.hpp"

#include "platform/render/Camera.hpp"

namespace Engine {

Camera* MainCameraRays::camera() const { return Camera::main(); }

std::optional<Ray> MainCameraRays::ScreenPointToRay(Vector2 screenPoint) const {
  const Camera* main = Camera::main();
  if (!main) return std::nullopt;
  // Only the origin depends on the screen point; the direction is the same for all.
  return Ray{main->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}), main->forward()};
}

std::optional<Vector2> MainCameraRays::WorldToScreenPoint(Vector3 worldPoint) const {
  const Camera* main = Camera::main();
  if (!main) return std::nullopt;
  const Vector3 screen = main->WorldToScreenPoint(worldPoint);
  return Vector2{screen.x, screen.y};
}

}  // namespace Engine
