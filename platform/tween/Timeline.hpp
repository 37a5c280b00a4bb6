#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/async/Scheduler.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenValue.hpp"

namespace Engine {

// One timed part of a timeline: from its start, over its duration, it hands its eased progress
// to apply.
struct TimelineTrack {
  double start = 0.0;
  double duration = 0.0;
  Ease ease = Ease::Linear;
  Tween::Apply apply;

  double end() const { return start + duration; }
};

// Timed tracks played together: a show/hide animation, an intro sequence. The timeline's
// duration is the latest end of its tracks. Evaluate(t) puts every track where it stands at t:
// tracks that have begun by t apply in start order, so a later track of the same property
// wins; tracks that have not begun show their start value, so chained tracks of one property
// (A to B, then B to C) read right at any time. Playing steps it on the frame loop like a tween.
// The timeline must outlive neither its setters' objects nor be moved while it plays.
class Timeline {
 public:
  Timeline() = default;
  ~Timeline();
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  // start or duration negative or not finite, or no apply: std::invalid_argument.
  Timeline& Add(TimelineTrack track);
  template <class T>
  Timeline& Add(double start, double duration, T from, std::type_identity_t<T> to,
                std::function<void(const std::type_identity_t<T>&)> setter, Ease ease = Ease::Linear) {
    return Add(TimelineTrack{start, duration, ease, [from, to, setter = std::move(setter)](float progress) {
                               setter(LerpUnclamped(from, to, progress));
                             }});
  }

  double Duration() const { return duration_; }
  // Where the timeline was last evaluated or played to.
  double Time() const { return time_; }
  bool IsPlaying() const { return player_.IsActive(); }

  // Puts every track at time t, clamped to 0..Duration(). Does not start or stop playing.
  void Evaluate(double t);
  // Plays from the current time to the end (from the start when it stands at the end),
  // counting time in the given domain. Needs a running frame loop.
  void Play(TimeDomain domain = TimeDomain::Scaled);
  // Stops where it stands.
  void Stop();
  // Puts every track at its end and stops; a playing timeline completes (OnComplete).
  void JumpToEnd();
  // Called when playing reaches the end, or JumpToEnd ends a play.
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

 private:
  void Finish();

  std::vector<TimelineTrack> tracks_;  // kept in start order (stable for equal starts)
  double duration_ = 0.0;
  double time_ = 0.0;
  Tween player_;
  std::function<void()> onComplete_;
};

}  // namespace Engine
