/*
 * Builds a row of markers along a slider and moves the slider's value towards a target frame by
 * frame. Start finds the components, places the markers and resets the target; after that
 * SetSliderValue changes only the target, and Update does the moving. Values are counted in
 * levels, from 0 to totalLevels, not as a fraction.
 */
#include "battle_view/hud/ProgressionTrackVisuals.hpp"

#include <cmath>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel {

void ProgressionTrackVisuals::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("unitTemplate", unitTemplate);
  fields.Read("playerTemplate", playerTemplate);
  fields.Read("lastUnitTemplate", lastUnitTemplate);
  fields.Read("totalLevels", totalLevels);
  fields.Read("transitionDuration", transitionDuration);
  fields.Read("unitHolder", unitHolder);
  fields.Read("unitWidth", unitWidth);
  fields.Read("targetObject", targetObject);
}

void ProgressionTrackVisuals::SetSliderValue(float value) {
  // Both ends are accepted. A value outside them leaves the previous target in place instead of
  // being clamped.
  if (value < 0.0f || value > static_cast<float>(totalLevels)) return;
  targetValue = value;
}

void ProgressionTrackVisuals::Start() {
  _slider = GetComponent<Engine::Slider>();
  if (_slider) _slider->SetMaxValue(static_cast<float>(totalLevels));
  _rectTransform = GetComponent<Engine::RectTransform>();
  _sliderRect = _slider ? _slider->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  const float sliderWidth = _sliderRect ? _sliderRect->rect().width : 0.0f;
  for (int i = 0; i < totalLevels; ++i) {
    // The first position is tested before the last, so a track with one level gets the player's
    // marker.
    const auto& markerTemplate = i == 0 ? playerTemplate : (i == totalLevels - 1 ? lastUnitTemplate : unitTemplate);
    if (!markerTemplate) continue;
    Engine::GameObject* marker = markerTemplate->Instantiate(unitHolder.Get());
    // The half step centres a marker in its share of the width: 1000 wide with 10 levels gives 50,
    // 150 and so on up to 950.
    const float x = (static_cast<float>(i) + 0.5f) * (sliderWidth / static_cast<float>(totalLevels));
    marker->transform().SetLocalPosition({x, 0.0f, 0.0f});
  }
  UpdateWidth();
  // This replaces a target set earlier, so callers should set theirs after Start has run.
  targetValue = 0.0f;
}

void ProgressionTrackVisuals::Update() {
  if (!_slider || _slider->value() == targetValue) return;
  const float gap = targetValue - _slider->value();
  // The step shrinks with the gap. With a gap of 4, a duration of 1 and a frame of 0.25 the step
  // is 1, and the next equal frame moves 0.75.
  const float step = Engine::Time::deltaTime() * std::fabs(gap) / transitionDuration;
  // A frame as long as transitionDuration or longer lands exactly on the target, so the value
  // cannot overshoot.
  _slider->SetValue(step >= std::fabs(gap) ? targetValue : _slider->value() + std::copysign(step, gap));
}

void ProgressionTrackVisuals::UpdateWidth() {
  if (!targetObject || !_rectTransform) return;
  // One unit width plus one for each child of the target object: width 100 and three children give
  // 400.
  const float width = unitWidth + unitWidth * static_cast<float>(targetObject->gameObject().childCount());
  _rectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace Vantorel
