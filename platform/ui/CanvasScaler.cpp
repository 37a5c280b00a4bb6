/*
 * Turns a screen size into pixels per canvas unit by comparing it with a reference resolution. The
 * setters keep that resolution positive and the match within 0..1, which the divisions and
 * logarithms rely on, and Deserialize goes through them too.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // NaN fails every ordered comparison, so the finite test has to stand beside the tests against
  // 0.
  if (!std::isfinite(resolution.x) || !std::isfinite(resolution.y) || resolution.x <= 0 || resolution.y <= 0) {
    throw std::invalid_argument("CanvasScaler: reference resolution " + std::to_string(resolution.x) + " x " +
                                std::to_string(resolution.y) + " must be above 0");
  }
  referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  // A screen without area would give a scale of 0 or the logarithm of 0.
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  if (screenMatchMode_ == ScreenMatchMode::Expand) {
    // With a 1080 x 1920 reference, a 1920 x 1080 screen gives min(1.78, 0.5625) = 0.5625, so the
    // canvas is still 1920 units high.
    return std::min(screenSize.x / referenceResolution_.x, screenSize.y / referenceResolution_.y);
  }
  // A 540 x 3840 screen against 1080 x 1920 gives logs of -1 and 1; a match of 0.5 blends them to
  // 0, a scale of 1.
  float logWidth = std::log2(screenSize.x / referenceResolution_.x);
  float logHeight = std::log2(screenSize.y / referenceResolution_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

void CanvasScaler::Deserialize(const FieldReader& fields) {
  if (const nlohmann::json* mode = fields.Find("screenMatchMode")) {
    if (mode->is_string() && *mode == "MatchWidthOrHeight") {
      screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    } else if (mode->is_string() && *mode == "Expand") {
      screenMatchMode_ = ScreenMatchMode::Expand;
    } else {
      fields.Scope("screenMatchMode").Fail(mode->dump() + " is not MatchWidthOrHeight or Expand");
    }
  }
  Vector2 resolution = referenceResolution_;
  fields.Read("referenceResolution", resolution);
  SetReferenceResolution(resolution);
  float match = matchWidthOrHeight_;
  fields.Read("matchWidthOrHeight", match);
  SetMatchWidthOrHeight(match);
}

}  // namespace Engine
