#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class FieldReader;

// Sets how many screen pixels a unit of its (root) canvas covers, so that a layout made for
// the reference resolution fits other screens.
//
// In MatchWidthOrHeight mode (the default), matchWidthOrHeight 0 follows the width, 1 the
// height; values between blend the two in log space, so that halving one side and doubling the
// other at 0.5 keeps the scale at 1. Any fixed match cuts some shapes: a window shorter than
// the reference's shape loses the top and bottom of a layout that follows the width.
//
// In Expand mode the side that is short of the reference's shape decides: the canvas is never
// smaller than the reference resolution on either side, so a layout made for it always fits
// whole and the other side just gets more room (matchWidthOrHeight is not used).
//
//   {"$type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}
//   {"$type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "Expand"}
class CanvasScaler final : public Behaviour {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

  CanvasScaler() = default;

  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }

  const Vector2& referenceResolution() const { return referenceResolution_; }
  // std::invalid_argument unless both sides are finite and above 0.
  void SetReferenceResolution(Vector2 resolution);
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);

  float ScaleFactorFor(Vector2 screenSize) const;

  void Deserialize(const FieldReader& fields) override;

 private:
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution_{1080, 1920};
  float matchWidthOrHeight_ = 0.0f;
};

}  // namespace Engine
