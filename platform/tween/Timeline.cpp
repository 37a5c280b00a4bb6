/*
 * Keeps tracks sorted by start and sets them all for a given time. Playing is one linear tween
 * over the timeline's own seconds with Evaluate as its setter, so easing happens per track. Stop
 * kills that tween and leaves time_ in place, from where Play goes on.
 */
#include "platform/tween/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// The end is tested first, so a track of zero duration jumps to 1 once t reaches its start. A
// track from 0.2 lasting 0.4 stands at 0.25 when t is 0.3.
float LinearProgress(const TimelineTrack& track, double t) {
  if (t >= track.end()) return 1.0f;
  if (t <= track.start || track.duration <= 0.0) return 0.0f;
  return static_cast<float>((t - track.start) / track.duration);
}

}  // namespace

// The tween runs on without its handle and its setter captures this, so it must be ended here.
Timeline::~Timeline() { player_.Kill(); }

Timeline& Timeline::Add(TimelineTrack track) {
  if (!std::isfinite(track.start) || track.start < 0.0 || !std::isfinite(track.duration) || track.duration < 0.0) {
    throw std::invalid_argument("Timeline: a track's start and duration must be finite and not negative");
  }
  if (!track.apply) throw std::invalid_argument("Timeline: a track needs a setter");
  duration_ = std::max(duration_, track.end());
  // upper_bound places a track behind those with the same start, so among equals the one added
  // last applies last.
  auto at = std::upper_bound(tracks_.begin(), tracks_.end(), track.start,
                             [](double start, const TimelineTrack& other) { return start < other.start; });
  tracks_.insert(at, std::move(track));
  return *this;
}

void Timeline::Evaluate(double t) {
  if (std::isnan(t)) throw std::invalid_argument("Timeline: Evaluate needs a time, got NaN");
  time_ = std::clamp(t, 0.0, duration_);
  // A track that begins exactly at t counts as begun, so t = 0 applies the first tracks.
  auto begun = [this](const TimelineTrack& track) { return track.start <= time_; };
  // Backwards, so that of several waiting tracks on one property the earliest writes last and its
  // start value shows. Begun tracks follow and overwrite these.
  for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it) {
    if (!begun(*it)) it->apply(EaseValue(it->ease, 0.0f));
  }
  for (const TimelineTrack& track : tracks_) {
    if (begun(track)) track.apply(EaseValue(track.ease, LinearProgress(track, time_)));
  }
}

void Timeline::Play(TimeDomain domain) {
  player_.Kill();
  if (time_ >= duration_) time_ = 0.0;
  const double from = time_;
  Evaluate(from);
  // Covers only what is left: from 0.4 of a 1 s timeline the tween lasts 0.6 s. Linear must be
  // set, since the tween's default ease would bend the time of every track.
  player_ = Tween::To<double>(from, duration_, duration_ - from, [this](const double& t) { Evaluate(t); })
                .SetEase(Ease::Linear)
                .SetTimeDomain(domain)
                .OnComplete([this] { Finish(); });
}

void Timeline::Stop() { player_.Kill(); }

void Timeline::JumpToEnd() {
  if (player_.IsActive()) {
    // Complete steps the tween to its end, which evaluates duration_ and then calls Finish.
    player_.Complete();
    return;
  }
  Evaluate(duration_);
}

void Timeline::Finish() {
  // The player's last step has evaluated the exact end.
  if (onComplete_) onComplete_();
}

}  // namespace Engine
