#pragma once

#include <memory>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"

namespace Vantorel {

// A progress track: evenly spaced markers along a slider (the player's at the start, a last
// one at the end) and a fill that eases towards its target, closing the same share of the
// remaining gap per unit of game time.
class ProgressionTrackVisuals : public Engine::Behaviour {
 public:
  std::shared_ptr<Engine::ObjectTemplate> unitTemplate;
  std::shared_ptr<Engine::ObjectTemplate> playerTemplate;
  std::shared_ptr<Engine::ObjectTemplate> lastUnitTemplate;
  int totalLevels = 10;
  float transitionDuration = 1.0f;
  Engine::Ref<Engine::Transform> unitHolder;
  float unitWidth = 100.0f;
  Engine::Ref<Engine::RectTransform> targetObject;

  // 0 to totalLevels; other values are ignored.
  void SetSliderValue(float value);
  float TargetValue() const { return targetValue; }
  void UpdateWidth();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::Slider> _slider;
  Engine::Ref<Engine::RectTransform> _sliderRect;
  float targetValue = 0.0f;
};

}  // namespace Vantorel
