#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Engine {

float Slider::Clamp(float value) const {
  if (!std::isfinite(value)) value = minValue_;
  float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

// The fill is drawn again even when the value stays: the first value a view sets may be the one
// the slider was authored with, and the fill must show it from then on.
void Slider::Set(float value, bool sendCallback) {
  float clamped = Clamp(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateFill();
  if (changed && sendCallback) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  if (!std::isfinite(fraction)) return;
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateFill();
}

void Slider::UpdateFill() const {
  RectTransform* fill = fillRect_.Get();
  if (!fill) return;
  fill->SetAnchorMin({0, fill->anchorMin().y});
  fill->SetAnchorMax({normalizedValue(), fill->anchorMax().y});
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  Rect area = rect->ScreenRect();
  if (area.width <= 0) return;
  SetNormalizedValue((eventData.position.x - area.x) / area.width);
}

// Read from content, the fill rect still has its authored anchors (often stretched full); it
// shows the value from the moment the slider wakes.
void Slider::Awake() { UpdateFill(); }
void Slider::OnEnable() { UpdateFill(); }

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }
void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::Deserialize(const FieldReader& fields) {
  ReadSelectableFields(fields);
  fields.Read("minValue", minValue_);
  fields.Read("maxValue", maxValue_);
  fields.Read("wholeNumbers", wholeNumbers_);
  float value = value_;
  fields.Read("value", value);
  value_ = Clamp(value);
  fields.Read("fillRect", fillRect_);
  fields.Read("onValueChanged", onValueChanged_.wired());
}

}  // namespace Engine
