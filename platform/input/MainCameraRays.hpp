#pragma once

#include "platform/input/PointerCamera.hpp"

namespace Engine {

// The pointer camera of the running game: Camera::main() at the moment of each question. A ray
// starts at the screen point on the camera's plane and runs along the camera's forward axis.
class MainCameraRays final : public IPointerCamera {
 public:
  Camera* camera() const override;
  std::optional<Ray> ScreenPointToRay(Vector2 screenPoint) const override;
  std::optional<Vector2> WorldToScreenPoint(Vector3 worldPoint) const override;
};

}  // namespace Engine
