/*
 * Plays keyed animations on tracks and turns their current times into bone poses. SetAnimation
 * puts an entry on a track, Update moves the entries forward and raises their notifications, and
 * Apply samples each entry's timelines into the skeleton. Handlers may replace entries in the
 * middle of an update, so the code checks after each notification that the entry still holds its
 * track.
 */
#include "platform/animation/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/animation/Skeleton.hpp"

namespace Engine {
namespace {

// The pose offset of a timeline at a time inside its animation.
BoneKey Sample(const BoneTimeline& timeline, float time) {
  // Needs at least one key, which SkeletonData::AddAnimation ensures. Times outside the keyed
  // range hold the first or last key.
  const auto& keys = timeline.keys;
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  // Finds the first key strictly later than the time. The two returns above rule out both ends, so
  // a key exists on each side.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const BoneKey& key) { return t < key.time; });
  const BoneKey& before = *(next - 1);
  const BoneKey& after = *next;
  if (before.stepped || after.time <= before.time) return before;
  // With keys at 1 s and 3 s, a time of 1.5 s gives t = 0.25, a quarter of the way to the later
  // key.
  const float t = (time - before.time) / (after.time - before.time);
  BoneKey key;
  key.time = time;
  key.position = before.position + (after.position - before.position) * t;
  key.rotation = before.rotation + (after.rotation - before.rotation) * t;
  key.scale = before.scale + (after.scale - before.scale) * t;
  return key;
}

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
  if (trackIndex < 0) throw std::invalid_argument("a track index cannot be negative");
  const SkeletonAnimationData* animation = data_->FindAnimation(name);
  if (!animation) {
    throw std::invalid_argument("the skeleton '" + data_->name() + "' has no animation '" + std::string(name) + "'");
  }
  if (tracks_.size() <= static_cast<size_t>(trackIndex)) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  auto entry = std::make_shared<TrackEntry>(*animation, trackIndex, loop);
  // The new entry is in place before Interrupt is raised, so a handler that asks for the current
  // entry gets the new one.
  std::shared_ptr<TrackEntry> replaced = std::exchange(tracks_[static_cast<size_t>(trackIndex)], entry);
  if (replaced) replaced->Interrupt.Invoke(*replaced);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::SetEmptyAnimations(float /*mixDuration*/) { ClearTracks(); }

void AnimationState::ClearTracks() {
  for (auto& slot : tracks_) {
    std::shared_ptr<TrackEntry> replaced = std::move(slot);
    slot.reset();
    if (replaced) replaced->Interrupt.Invoke(*replaced);
  }
}

bool AnimationState::IsCurrent(const std::shared_ptr<TrackEntry>& entry) const {
  // Compares identity, not name: the same animation set again is a different entry.
  return GetCurrent(entry->trackIndex_) == entry;
}

void AnimationState::Update(float delta) {
  // Written as a negation so that a delta that is not a number is refused along with zero and
  // negative ones.
  if (!(delta > 0)) return;
  // Over a snapshot: an entry set by a handler starts on the next update.
  const std::vector<std::shared_ptr<TrackEntry>> entries = tracks_;
  for (const auto& entry : entries) {
    // A handler of an earlier track may have replaced this entry since the snapshot was taken.
    if (entry && IsCurrent(entry)) Advance(entry, delta);
  }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
  const SkeletonAnimationData& animation = *entry->animation_;
  const float duration = animation.duration;
  float from = entry->trackTime_;
  const float to = from + delta;
  // A finished one-shot only counts time on; its events and Complete are not raised again.
  if (!entry->loop_ && from >= duration) {
    entry->trackTime_ = to;
    return;
  }
  // One pass per loop the step crosses; each raises the events it passes, then its Complete.
  while (true) {
    // For a looping entry of duration 1 at 0.75, a delta of 0.5 gives to = 1.25. The first pass
    // covers events after 0.75 up to 1 and raises Complete; the second starts at 1 and covers
    // events up to 1.25.
    const float loopStart = static_cast<float>(entry->loops_) * duration;
    const float loopEnd = loopStart + duration;
    const float passEnd = std::min(to, loopEnd);
    for (const AnimationEventData& event : animation.events) {
      const float at = loopStart + event.time;
      // An event at the very start of a loop fires as the loop begins.
      const bool passed = event.time == 0.0f ? !entry->loopBegun_ : (at > from && at <= passEnd);
      if (!passed) continue;
      // Handlers see the entry at the event's own time, not at the end of the step.
      entry->trackTime_ = at;
      OnEvent.Invoke(*entry, event);
      if (!IsCurrent(entry)) return;
    }
    entry->loopBegun_ = true;
    if (to < loopEnd) break;
    entry->trackTime_ = loopEnd;
    if (entry->loop_) {
      ++entry->loops_;
      entry->loopBegun_ = false;
    }
    entry->Complete.Invoke(*entry);
    // A step that lands exactly on the loop end stops here; the next loop's events at time 0 wait
    // for the next update.
    if (!IsCurrent(entry) || !entry->loop_ || to == loopEnd) break;
    from = loopEnd;
  }
  if (IsCurrent(entry)) entry->trackTime_ = to;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  auto& bones = skeleton.bones();
  const auto& setup = skeleton.data().bones();
  for (const auto& entry : tracks_) {
    if (!entry) continue;
    const SkeletonAnimationData& animation = entry->animation();
    float time = entry->trackTime();
    // At 2.5 s in an animation of 1 s, a looping entry is sampled at 0.5 and a one-shot at 1.
    time = entry->loop() ? std::fmod(time, animation.duration) : std::min(time, animation.duration);
    for (const BoneTimeline& timeline : animation.bones) {
      const BoneKey key = Sample(timeline, time);
      const BoneData& base = setup[static_cast<size_t>(timeline.bone)];
      Skeleton::BonePose& pose = bones[static_cast<size_t>(timeline.bone)];
      // Each pose is computed from the set-up pose, so a higher track replaces a lower one on the
      // bones both key instead of adding to it. Position and rotation keys are offsets; scale keys
      // are factors.
      pose.position = base.position + key.position;
      pose.rotation = base.rotation + key.rotation;
      pose.scale = {base.scale.x * key.scale.x, base.scale.y * key.scale.y};
    }
  }
}

}  // namespace Engine
