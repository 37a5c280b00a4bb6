/*
 * Registers the clip and its player; wired events reach Play and Stop by the operation strings
 * given here, so content depends on them.
 */
#include "platform/tween/TweenTypes.hpp"

#include "platform/tween/AnimationClip.hpp"
#include "platform/tween/AnimationClipPlayer.hpp"

namespace Engine {

void RegisterTweenTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, AnimationClip);
  ENGINE_REGISTER_TYPE(registry, AnimationClipPlayer)
      .Operation("Play", &AnimationClipPlayer::Play)
      .Operation("Stop", &AnimationClipPlayer::Stop);
}

}  // namespace Engine
