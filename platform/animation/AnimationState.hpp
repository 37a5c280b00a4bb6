#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonData.hpp"
#include "platform/events/Event.hpp"

namespace Engine {

class Skeleton;

// One animation playing on a track. Its notifications are raised during the state's Update:
// Complete at the end of a one-shot and at every loop end of a looping entry; Interrupt when
// another animation replaces it on its track (or the track is emptied).
class TrackEntry {
 public:
  TrackEntry(const SkeletonAnimationData& animation, int trackIndex, bool loop)
      : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

  const SkeletonAnimationData& animation() const { return *animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  int trackIndex() const { return trackIndex_; }
  bool loop() const { return loop_; }
  // Seconds played since it was set, loops included.
  float trackTime() const { return trackTime_; }
  // A one-shot that reached its end holds its last pose.
  bool IsComplete() const { return !loop_ && trackTime_ >= animation_->duration; }

  Event<TrackEntry&> Complete;
  Event<TrackEntry&> Interrupt;

 private:
  friend class AnimationState;
  const SkeletonAnimationData* animation_;
  int trackIndex_;
  bool loop_;
  float trackTime_ = 0;
  int loops_ = 0;           // whole loops played
  bool loopBegun_ = false;  // the events at time 0 of the current loop have fired
};

// Plays animations of one skeleton on numbered tracks; a higher track is applied over a lower
// one. Update advances every track and raises the notifications; Apply poses the skeleton.
// A handler may set animations from inside a notification: the replaced entry stops there.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  // Replaces the track's entry (which raises Interrupt) and starts the named animation from its
  // start. Throws std::invalid_argument for a name the skeleton has no animation of.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view name, bool loop);
  // The entry playing on the track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  // Empties every track: each entry is interrupted. Poses are left where they stand (there is
  // no cross-fade in this model, so the mix time is accepted and not used).
  void SetEmptyAnimations(float mixDuration);
  void ClearTracks();

  // Advances every track by `delta` seconds (already multiplied by the skeleton's time scale)
  // and raises, in time order, the events the entries pass and their completions.
  void Update(float delta);
  // Poses the bones from the set-up pose and each track's entry at its time.
  void Apply(Skeleton& skeleton) const;

  // A named event of any entry on any track: (the entry, the event).
  Event<TrackEntry&, const AnimationEventData&> OnEvent;

 private:
  void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
  bool IsCurrent(const std::shared_ptr<TrackEntry>& entry) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace Engine
