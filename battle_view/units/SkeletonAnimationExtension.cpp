/*
 * Plays skeleton animations at a wanted duration by setting the skeleton's time scale, and chains
 * them through completion handlers on track 0. A sequence moves step by step: each batch call
 * plays one entry, then either hooks the next call to its completion or, when the entry was not
 * played, goes on at once. Handlers attach to the entry now on the track, so the animation must be
 * set before its handler.
 */
#include "battle_view/units/SkeletonAnimationExtension.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::Animation {
namespace {

// Bounds the time scale at 100: a duration of 0.001, or a negative one, counts as 0.01.
constexpr float kShortestDuration = 0.01f;

// Runs `callback` at the completion of the entry now on track 0: once, or at every completion.
void OnTrackZeroComplete(Engine::SkeletonAnimation& skeleton, SkeletonAnimationExtension::Callback callback, bool once) {
  auto entry = skeleton.state() ? skeleton.state()->GetCurrent(0) : nullptr;
  if (!entry) return;
  // Add returns the token only after it has taken the handler, so the handler reads it from this
  // shared holder.
  auto subscription = std::make_shared<Engine::Subscription>();
  // Weak, because the entry holds the handler, and a strong pointer in it would keep the entry
  // alive through itself.
  std::weak_ptr<Engine::TrackEntry> weakEntry = entry;
  *subscription = entry->Complete.Add([callback = std::move(callback), subscription, weakEntry, once](Engine::TrackEntry&) {
    if (once) {
      if (auto held = weakEntry.lock()) held->Complete.Remove(*subscription);
    }
    callback();
  });
}

}  // namespace

bool SkeletonAnimationExtension::PlayAnimation(Engine::SkeletonAnimation& skeleton, const AnimationConfig& animation,
                                               bool animationLoop, int trackIndex) {
  if (animation.duration == 0.0f || !skeleton.state()) return false;
  skeleton.state()->SetAnimation(trackIndex, animation.name, animationLoop);
  // The time scale belongs to the skeleton, not the track, so this changes the speed of other
  // tracks too.
  UpdateTimeScale(skeleton, animation.duration);
  return true;
}

bool SkeletonAnimationExtension::PlayLoopAnimation(Engine::SkeletonAnimation& skeleton, const std::string& name,
                                                   float duration) {
  return PlayAnimation(skeleton, AnimationConfig(name, duration), true, 0);
}

bool SkeletonAnimationExtension::PlayOneShotAnimation(Engine::SkeletonAnimation& skeleton, const std::string& name,
                                                      float duration, Callback completeCallback) {
  const bool played = PlayAnimation(skeleton, AnimationConfig(name, duration), false, 0);
  // With a duration of 0 or no state nothing plays and the callback is dropped; a sequence would
  // call it at once instead.
  if (played && completeCallback) OnTrackZeroComplete(skeleton, std::move(completeCallback), true);
  return played;
}

bool SkeletonAnimationExtension::PlayOneShotAnimation(Engine::SkeletonAnimation& skeleton, const AnimationConfig& config,
                                                      Callback completeCallback) {
  return PlayOneShotAnimation(skeleton, config.name, config.duration, std::move(completeCallback));
}

void SkeletonAnimationExtension::PlaySequence(Engine::SkeletonAnimation& skeleton, std::vector<AnimationConfig> animations,
                                              bool endOnALoop, Callback completeCallback) {
  // Ends without running the callback; past this point size() - 1 cannot wrap around.
  if (animations.empty()) return;
  const size_t last = animations.size() - 1;
  PlayAnimationBatch(skeleton, std::move(animations), 0, last, endOnALoop, std::move(completeCallback));
}

void SkeletonAnimationExtension::PlayAnimationBatch(Engine::SkeletonAnimation& skeleton, std::vector<AnimationConfig> animations,
                                                    size_t currentIndex, size_t finalIndex, bool shouldLoopOnLast,
                                                    Callback completeCallback) {
  // For durations 0.5, 0 and 1, index 0 plays and its completion starts index 1, which is skipped
  // at once, so index 2 plays and, being final, may loop.
  const bool isFinal = currentIndex == finalIndex;
  const bool playing = PlayAnimation(skeleton, animations[currentIndex], isFinal && shouldLoopOnLast, 0);
  if (isFinal) {
    SetToPlayCallbackAtCompleteEvent(skeleton, std::move(completeCallback), playing);
  } else {
    SetToPlayNextAnimationFromBatch(skeleton, std::move(animations), currentIndex, finalIndex, shouldLoopOnLast, playing,
                                    std::move(completeCallback));
  }
}

void SkeletonAnimationExtension::SetToPlayNextAnimationFromBatch(Engine::SkeletonAnimation& skeleton,
                                                                 std::vector<AnimationConfig> animations, size_t currentIndex,
                                                                 size_t finalIndex, bool shouldLoopOnLast,
                                                                 bool isAnimationPlaying, Callback onCompleteCallback) {
  if (!isAnimationPlaying) {
    PlayAnimationBatch(skeleton, std::move(animations), currentIndex + 1, finalIndex, shouldLoopOnLast,
                       std::move(onCompleteCallback));
    return;
  }
  // The skeleton may be gone when the entry completes; the chain then stops without the callback.
  Engine::Ref<Engine::SkeletonAnimation> target(&skeleton);
  OnTrackZeroComplete(
      skeleton,
      [target, animations = std::move(animations), currentIndex, finalIndex, shouldLoopOnLast,
       callback = std::move(onCompleteCallback)] {
        if (auto* live = target.Get()) PlayAnimationBatch(*live, animations, currentIndex + 1, finalIndex, shouldLoopOnLast, callback);
      },
      true);
}

void SkeletonAnimationExtension::SetToPlayCallbackAtCompleteEvent(Engine::SkeletonAnimation& skeleton,
                                                                  Callback completeCallback, bool isAnimationPlaying) {
  if (!completeCallback) return;
  // A last animation that was not played still ends the sequence, so a caller waiting for the
  // callback is not left hanging.
  if (!isAnimationPlaying) {
    completeCallback();
    return;
  }
  OnTrackZeroComplete(skeleton, std::move(completeCallback), false);
}

void SkeletonAnimationExtension::UpdateTimeScale(Engine::SkeletonAnimation& skeleton, float secondsDuration) {
  skeleton.timeScale = CalculateTimeScale(secondsDuration);
}

// A duration of 0.5 gives 2, double speed; a duration of 2 gives 0.5.
float SkeletonAnimationExtension::CalculateTimeScale(float duration) { return 1.0f / std::max(duration, kShortestDuration); }

float SkeletonAnimationExtension::CalculateTimeScale(const AnimationConfig& animation, Engine::SkeletonAnimation& skeleton) {
  const auto* data = skeleton.skeletonData() ? skeleton.skeletonData()->FindAnimation(animation.name) : nullptr;
  // Without skeleton data or a matching animation, the present time scale is the answer.
  if (!data) return skeleton.timeScale;
  return skeleton.timeScale * animation.duration / data->duration;
}

// The time scale stays as the last play left it.
void SkeletonAnimationExtension::StopCurrentAnimation(Engine::SkeletonAnimation& skeleton, float durationToDefault) {
  if (skeleton.state()) skeleton.state()->SetEmptyAnimations(durationToDefault);
}

// An animation authored 2 seconds long and played with duration 0.5 runs at scale 2 and takes 1
// second; an unknown one counts as 1 second long, which gives 0.5.
float SkeletonAnimationExtension::PlayedSeconds(Engine::SkeletonAnimation& skeleton, const AnimationConfig& animation) {
  if (animation.duration == 0.0f) return 0.0f;
  const auto* data = skeleton.skeletonData() ? skeleton.skeletonData()->FindAnimation(animation.name) : nullptr;
  const float length = data ? data->duration : 1.0f;
  return length / CalculateTimeScale(animation.duration);
}

}  // namespace Vantorel::View::Animation
