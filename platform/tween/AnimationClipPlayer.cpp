/*
 * Plays a clip by binding its tracks to the component's transform and float handler through a
 * Timeline. Play builds that timeline when the clip differs from the last one built, rewinds it
 * and starts it; on each step the timeline calls Apply with eased progress. Reaching the end
 * invokes onFinished_, while Stop, SetClip and OnDisable halt the play without invoking it.
 */
#include "platform/tween/AnimationClipPlayer.hpp"

#include <utility>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "platform/tween/TweenValue.hpp"

namespace Engine {

AnimationClipPlayer::AnimationClipPlayer() = default;

AnimationClipPlayer::~AnimationClipPlayer() = default;

// The old timeline stays until the next Play, which sees that timelineClip_ is another pointer
// than clip_ and rebuilds.
void AnimationClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AnimationClipPlayer::Play() {
  if (!clip_) {
    Log::Warning("AnimationClipPlayer on '" + name() + "': no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AnimationClipPlayer on '" + name() + "': not played, the component is disabled or its object inactive");
    return;
  }
  Stop();
  // Built once per clip and reused: a play started from onFinished runs inside the timeline's
  // own completion, which must not be destroyed under it.
  if (!timeline_ || timelineClip_ != clip_) Build();
  // Timeline::Play goes on from the time it stands at, so this rewind is what makes a replay start
  // over: stopped at 0.3 s, it would otherwise resume there.
  timeline_->Evaluate(0.0);
  timeline_->Play(unscaledTime_ ? TimeDomain::Unscaled : TimeDomain::Scaled);
}

void AnimationClipPlayer::Build() {
  timeline_ = std::make_unique<Timeline>();
  timelineClip_ = clip_;
  for (const AnimationClipTrack& track : clip_->tracks()) {
    // The track is copied into the lambda, so the timeline doesn't refer to the clip's own list.
    // The captured this stays valid because the component owns the timeline.
    timeline_->Add(TimelineTrack{track.start, track.duration, track.ease,
                                 [this, track](float progress) { Apply(track, progress); }});
  }
  // A clip longer than its tracks still ends at its own duration.
  timeline_->Add(TimelineTrack{clip_->duration(), 0.0, Ease::Linear, [](float) {}});
  timeline_->SetOnComplete([this] { onFinished_.Invoke(); });
}

void AnimationClipPlayer::Stop() {
  if (timeline_) timeline_->Stop();
}

bool AnimationClipPlayer::isPlaying() const { return timeline_ && timeline_->IsPlaying(); }

void AnimationClipPlayer::Apply(const AnimationClipTrack& track, float progress) {
  switch (track.property) {
    case AnimationClipProperty::LocalPosition:
      transform().SetLocalPosition(LerpUnclamped(track.fromVector, track.toVector, progress));
      break;
    case AnimationClipProperty::LocalScale:
      transform().SetLocalScale(LerpUnclamped(track.fromVector, track.toVector, progress));
      break;
    case AnimationClipProperty::Float:
      // Without a handler a float track is skipped silently, while the clip's other tracks still
      // apply.
      if (floatHandler_) floatHandler_(track.name, LerpUnclamped(track.fromValue, track.toValue, progress));
      break;
  }
}

void AnimationClipPlayer::Deserialize(const FieldReader& fields) {
  fields.Read("clip", clip_);
  fields.Read("playOnEnable", playOnEnable_);
  fields.Read("unscaledTime", unscaledTime_);
  fields.Read("onFinished", onFinished_);
}

void AnimationClipPlayer::OnEnable() {
  if (playOnEnable_) Play();
}

void AnimationClipPlayer::OnDisable() { Stop(); }

}  // namespace Engine
