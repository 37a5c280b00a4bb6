#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Slider.hpp"
#include "presentation/views/common/TweenAnimation.hpp"

namespace Vantorel::View::Common {

// Makes the slider of its object follow another one with a delayed, animated fill (a health
// bar's trail, say). A new change stops the running fill where it stands and animates on from
// there, forward when the fill grows, backward otherwise, on scaled game time.
//   {"$type": "SliderLateFill", "sliderToFollow": {"$id": 3},
//    "forwardTweenAnimation": {"delayInSeconds": 0.1, "durationInSeconds": 0.4, "ease": "OutQuad"},
//    "backwardTweenAnimation": {"delayInSeconds": 0.3, "durationInSeconds": 0.6, "ease": "Linear"}}
class SliderLateFill : public Engine::Behaviour {
 public:
  Engine::Slider* slider() const { return slider_.Get(); }
  const Engine::Tween& fillTweener() const { return fillTweener_; }
  void Configure(Engine::Slider* sliderToFollow, TweenAnimation forward, TweenAnimation backward);

  void AddLateFill(float targetValue);
  void UpdateMaxValue();
  void LateFill(float targetValue);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Follow();

  Engine::Ref<Engine::Slider> sliderToFollow_;
  TweenAnimation forwardTweenAnimation_;
  TweenAnimation backwardTweenAnimation_;
  Engine::Ref<Engine::Slider> slider_;
  Engine::Tween fillTweener_;
  bool following_ = false;
};

}  // namespace Vantorel::View::Common
