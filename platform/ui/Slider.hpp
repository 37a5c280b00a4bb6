#pragma once

#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace Engine {

class FieldReader;
class RectTransform;

// A value between minValue and maxValue (rounded with wholeNumbers), set by code or by pressing
// and dragging along the slider from left to right. The value is always kept in range;
// onValueChanged(value) follows each change. The fill rect (if any) is stretched from the left
// to the value's fraction of the slider, from the moment the slider wakes and after every set.
//
//   {"$type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3,
//    "fillRect": {"$id": 12}, "onValueChanged": [...]}
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  Slider() = default;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Changing the range or the rounding brings the value into it (with notification).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  void SetFillRect(RectTransform* fill);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void Deserialize(const FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float Clamp(float value) const;
  void UpdateFill() const;
  void SetFromPointer(const PointerEventData& eventData);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  UiEvent<float> onValueChanged_;
};

}  // namespace Engine
