/*
 * Lets a caller wait until a skeleton's animation fires a named event. The constructor subscribes
 * to the skeleton's events, Run clears a shared flag and returns a task that waits for it, and the
 * event, an interruption, Complete or destruction sets it. The flag is shared so that the waiting
 * task and the interrupt handler can outlast the object.
 */
#include "battle_view/units/SkeletonAnimationFeedback.hpp"

#include <sstream>

#include "battle/units/BoardUnit.hpp"
#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel::View::FeedbackSystem {
namespace {

Engine::Task<void> WaitForEventOrFallback(std::shared_ptr<bool> completed, SkeletonAnimationFeedback::FallbackSeconds fallback,
                                          std::string id) {
  const double start = Engine::Time::timeAsDouble();
  auto timedOut = [fallback, start] {
    // The fallback is asked again at each check, so a changing value counts; without one the wait
    // has no time limit. A start at 10 with a fallback of 2 times out at 12.
    return fallback && Engine::Time::timeAsDouble() - start >= static_cast<double>(fallback());
  };
  // The flag is tested first, so once it is set the fallback is not called.
  auto wait = Engine::Async::WaitUntil([completed, timedOut] { return *completed || timedOut(); });
  co_await wait;
  if (!*completed) {
    std::ostringstream seconds;
    seconds << fallback();
    Engine::Log::Warning(id + " ended without its animation event after " + seconds.str() +
                         " s of game time; the skeleton's content should fire it");
  }
}

}  // namespace

// id_ is built from animationEvent and so must be initialized before that parameter is moved into
// animationEvent_.
SkeletonAnimationFeedback::SkeletonAnimationFeedback(Engine::SkeletonAnimation& animatedSkeleton,
                                                     Core::Units::BoardUnit& boardUnit, std::string animationEvent,
                                                     bool completedWhenInterrupted, FallbackSeconds fallbackSeconds)
    : id_("[" + boardUnit.gameObject().name() + "][" + animationEvent + "]"),
      animatedSkeleton_(&animatedSkeleton),
      animationEvent_(std::move(animationEvent)),
      completedWhenInterrupted_(completedWhenInterrupted),
      fallbackSeconds_(std::move(fallbackSeconds)) {
  // The handler captures this, so the destructor has to remove it.
  if (auto* state = animatedSkeleton.state()) {
    eventSubscription_ = state->OnEvent.Add(
        [this](Engine::TrackEntry& entry, const Engine::AnimationEventData& e) { OnAnimationEvent(entry, e); });
  }
}

SkeletonAnimationFeedback::~SkeletonAnimationFeedback() {
  // A run still waiting (the unit's view torn down with its scene mid-animation) ends here: its
  // fallback time comes from an owner that is gone and must not be asked again.
  *completed_ = true;
  if (auto* skeleton = animatedSkeleton_.Get(); skeleton && skeleton->state()) skeleton->state()->OnEvent.Remove(eventSubscription_);
}

Engine::Task<void> SkeletonAnimationFeedback::Run() {
  if (completedWhenInterrupted_) {
    auto* skeleton = animatedSkeleton_.Get();
    // Watches the entry on track 0 at this moment, so the animation must be set before Run.
    auto entry = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
    if (entry) entry->Interrupt.Add([flag = completed_](Engine::TrackEntry&) { *flag = true; });
  }
  *completed_ = false;
  return WaitForEventOrFallback(completed_, fallbackSeconds_, id_);
}

// The entry is ignored, so a matching event counts whichever track it comes from.
void SkeletonAnimationFeedback::OnAnimationEvent(Engine::TrackEntry&, const Engine::AnimationEventData& e) {
  if (e.name == animationEvent_) *completed_ = true;
}

void SkeletonAnimationFeedback::Complete(Engine::TrackEntry&) { *completed_ = true; }

}  // namespace Vantorel::View::FeedbackSystem
