#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app_core/feedbacks/IFeedback.hpp"
#include "platform/animation/AnimationState.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Engine {
class SkeletonAnimation;
}
namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::View::FeedbackSystem {

// A feedback that completes when the skeleton fires a named animation event ("Hit", "Death")
// after the feedback has started; an event before the start is forgotten. Optionally also
// when the current track-0 entry is interrupted.
//
// Content without the event would hold the battle for ever, so when a fallback time is given
// (seconds of game time, asked afresh each frame) the feedback also ends after that long, with
// a warning naming the feedback.
class SkeletonAnimationFeedback final : public ::FeedbackSystem::IFeedback {
 public:
  using FallbackSeconds = std::function<float()>;

  SkeletonAnimationFeedback(Engine::SkeletonAnimation& animatedSkeleton, Core::Units::BoardUnit& boardUnit,
                            std::string animationEvent, bool completedWhenInterrupted, FallbackSeconds fallbackSeconds = {});
  ~SkeletonAnimationFeedback() override;

  std::string Id() const override { return id_; }
  int32_t Priority() const override { return 0; }
  bool AutoUnsubscribe() const override { return false; }
  Engine::Task<void> Run() override;

  void OnAnimationEvent(Engine::TrackEntry& trackEntry, const Engine::AnimationEventData& e);
  void Complete(Engine::TrackEntry& trackEntry);

 private:
  std::string id_;
  Engine::Ref<Engine::SkeletonAnimation> animatedSkeleton_;
  std::string animationEvent_;
  bool completedWhenInterrupted_;
  FallbackSeconds fallbackSeconds_;
  // Shared with the running wait, which may outlive the feedback.
  std::shared_ptr<bool> completed_ = std::make_shared<bool>(false);
  Engine::Subscription eventSubscription_;
};

}  // namespace Vantorel::View::FeedbackSystem
