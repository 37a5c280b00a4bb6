/*
 * Animates one slider toward the value of another whenever the followed one changes. Awake and
 * Configure both go through Follow, which uses following_ to keep to a single subscription. A
 * change then stops the unfinished tween, copies the maximum and starts a new tween in LateFill.
 * OnDestroy removes the subscription and kills the tween.
 */
#include "presentation/views/common/SliderLateFill.hpp"

namespace Vantorel::View::Common {

void SliderLateFill::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("sliderToFollow", sliderToFollow_);
  fields.Read("forwardTweenAnimation", forwardTweenAnimation_);
  fields.Read("backwardTweenAnimation", backwardTweenAnimation_);
}

void SliderLateFill::Awake() {
  slider_ = GetComponent<Engine::Slider>();
  Follow();
}

void SliderLateFill::Configure(Engine::Slider* sliderToFollow, TweenAnimation forward, TweenAnimation backward) {
  // The old slider must be released before the field is overwritten, or its changes would go on
  // driving this fill.
  if (sliderToFollow_ && following_) sliderToFollow_->onValueChanged().RemoveListener(this, &SliderLateFill::AddLateFill);
  following_ = false;
  sliderToFollow_ = sliderToFollow;
  forwardTweenAnimation_ = forward;
  backwardTweenAnimation_ = backward;
  Follow();
}

void SliderLateFill::Follow() {
  // Does nothing without a slider to follow, so Awake may run first and Configure supply one
  // later.
  if (!sliderToFollow_ || following_) return;
  UpdateMaxValue();
  sliderToFollow_->onValueChanged().AddListener(this, &SliderLateFill::AddLateFill);
  following_ = true;
}

void SliderLateFill::OnDestroy() {
  if (sliderToFollow_ && following_) sliderToFollow_->onValueChanged().RemoveListener(this, &SliderLateFill::AddLateFill);
  following_ = false;
  fillTweener_.Kill();
}

void SliderLateFill::AddLateFill(float targetValue) {
  if (fillTweener_ && !fillTweener_.IsComplete()) fillTweener_.Kill();
  // The followed slider's maximum may have changed since the last fill, and value changes are the
  // only event listened to.
  UpdateMaxValue();
  LateFill(targetValue);
}

void SliderLateFill::UpdateMaxValue() {
  if (slider_ && sliderToFollow_) slider_->SetMaxValue(sliderToFollow_->maxValue());
}

void SliderLateFill::LateFill(float targetValue) {
  if (!slider_) return;
  // From 0.8, a target of 1.0 takes the forward animation and 0.5 the backward one; an equal
  // target also counts as backward.
  const TweenAnimation& animation =
      slider_->value() < targetValue ? forwardTweenAnimation_ : backwardTweenAnimation_;
  // The tween's setter captures a Ref by value, so a step that comes after the slider is gone
  // writes nothing.
  Engine::Ref<Engine::Slider> own = slider_;
  fillTweener_ = Engine::Tween::To<float>(slider_->value(), targetValue, animation.durationInSeconds,
                                          [own](const float& value) {
                                            if (own) own->SetValue(value);
                                          })
                     .SetEase(animation.ease)
                     .SetDelay(animation.delayInSeconds)
                     .SetTarget(Engine::Ref<Engine::Object>(this));
}

}  // namespace Vantorel::View::Common
