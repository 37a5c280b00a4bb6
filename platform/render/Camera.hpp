#pragma once

#include <optional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class FieldReader;

// An orthographic camera looking along its forward axis (+z by default) at the x/y plane.
// `orthographicSize` is half the visible height in world units; the width follows the
// screen's aspect ratio. Screen points are pixels from the lower-left corner; z of a screen
// point is the distance in front of the camera.
//
// With a reference resolution, the orthographic size is the half height for a screen of that
// shape, and the width it shows there stays in view on every screen: a narrower screen (a tall
// phone) sees more height instead of losing the sides, a wider one sees more at the sides. It
// is the rule of the canvas scaler's Expand mode, so a board and the UI over it keep to each
// other on any screen.
//
//   {"$type": "Camera", "orthographicSize": 5, "isMain": true}
//   {"$type": "Camera", "orthographicSize": 9.6, "referenceResolution": [1080, 1920]}
class Camera final : public Behaviour {
 public:
  // The enabled camera marked main (the first one enabled), or null.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);  // std::invalid_argument unless finite and > 0
  bool isMain() const { return isMain_; }

  // The screen shape orthographicSize is made for; none (the default) leaves the height fixed.
  // std::invalid_argument unless both sides are finite and above 0.
  void SetReferenceResolution(Vector2 resolution);
  void ClearReferenceResolution() { referenceAspect_.reset(); }
  // Half the height it shows on the current screen, in world units.
  float visibleHalfHeight() const;

  // The vertical field of view of a virtual (perspective) camera lens in degrees, kept for
  // code that converts between the two: orthographic size = distance × tan(fov / 2).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);

  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  Vector3 forward() const;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  // Width over height of the reference resolution.
  std::optional<float> referenceAspect_;
  float fieldOfView_ = 60.0f;
  bool isMain_ = true;
};

}  // namespace Engine
