#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app_core/data_structures/AnimationConfig.hpp"

namespace Engine {
class SkeletonAnimation;
}

namespace Vantorel::View::Animation {

// Plays a skeleton's animations so that each lasts a wanted time: the skeleton's time scale
// becomes 1 / max(duration, 0.01), so an animation authored one second long lasts `duration`
// seconds. A duration of exactly 0 means the animation is not played at all.
class SkeletonAnimationExtension {
 public:
  using Callback = std::function<void()>;
  using AnimationConfig = DataStructures::AnimationConfig;

  static bool PlayAnimation(Engine::SkeletonAnimation& skeleton, const AnimationConfig& animation, bool animationLoop,
                            int trackIndex);
  static bool PlayLoopAnimation(Engine::SkeletonAnimation& skeleton, const std::string& name, float duration);
  // Once on track 0; the callback runs at the entry's completion (once: the handler takes
  // itself off the entry).
  static bool PlayOneShotAnimation(Engine::SkeletonAnimation& skeleton, const std::string& name, float duration,
                                   Callback completeCallback);
  static bool PlayOneShotAnimation(Engine::SkeletonAnimation& skeleton, const AnimationConfig& config,
                                   Callback completeCallback);
  // The animations one after another on track 0, the last one looping when endOnALoop; the
  // callback runs when the last one completes (at every loop end of a looping last one).
  static void PlaySequence(Engine::SkeletonAnimation& skeleton, std::vector<AnimationConfig> animations, bool endOnALoop,
                           Callback completeCallback);
  static void PlayAnimationBatch(Engine::SkeletonAnimation& skeleton, std::vector<AnimationConfig> animations,
                                 size_t currentIndex, size_t finalIndex, bool shouldLoopOnLast, Callback completeCallback);

  static void UpdateTimeScale(Engine::SkeletonAnimation& skeleton, float secondsDuration);
  static float CalculateTimeScale(float duration);
  // The time scale that makes the named animation last the config's duration at the skeleton's
  // present speed: time scale × duration / authored length.
  static float CalculateTimeScale(const AnimationConfig& animation, Engine::SkeletonAnimation& skeleton);
  static void StopCurrentAnimation(Engine::SkeletonAnimation& skeleton, float durationToDefault);

  // Seconds of game time the animation takes when played with this duration.
  static float PlayedSeconds(Engine::SkeletonAnimation& skeleton, const AnimationConfig& animation);

 private:
  static void SetToPlayNextAnimationFromBatch(Engine::SkeletonAnimation& skeleton, std::vector<AnimationConfig> animations,
                                              size_t currentIndex, size_t finalIndex, bool shouldLoopOnLast,
                                              bool isAnimationPlaying, Callback onCompleteCallback);
  static void SetToPlayCallbackAtCompleteEvent(Engine::SkeletonAnimation& skeleton, Callback completeCallback,
                                               bool isAnimationPlaying);
};

}  // namespace Vantorel::View::Animation
