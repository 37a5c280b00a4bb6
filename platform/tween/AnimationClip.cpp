#include "platform/tween/AnimationClip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"

namespace Engine {

namespace {

bool IsSeconds(double value) { return std::isfinite(value) && value >= 0.0; }

// Why the track cannot play, or empty when it can.
std::string ProblemOf(const AnimationClipTrack& track) {
  if (!IsSeconds(track.start)) return "start " + std::to_string(track.start) + " must be finite and not negative";
  if (!IsSeconds(track.duration)) {
    return "duration " + std::to_string(track.duration) + " must be finite and not negative";
  }
  if (!std::isfinite(track.end())) return "start + duration is beyond any time";
  if (track.property == AnimationClipProperty::Float && track.name.empty()) return "a Float track needs a name";
  return {};
}

}  // namespace

void AnimationClipTrack::Deserialize(const FieldReader& fields) {
  fields.Read("property", property);
  fields.Read("name", name);
  fields.Read("start", start);
  fields.Read("duration", duration);
  fields.Read("ease", ease);
  if (property == AnimationClipProperty::Float) {
    fields.Read("from", fromValue);
    fields.Read("to", toValue);
  } else {
    fields.Read("from", fromVector);
    fields.Read("to", toVector);
  }
  if (std::string problem = ProblemOf(*this); !problem.empty()) FieldScope{fields.Context(), fields.Where()}.Fail(problem);
}

void AnimationClip::SetTracks(std::vector<AnimationClipTrack> tracks, double duration) {
  double latestEnd = 0.0;
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (std::string problem = ProblemOf(tracks[i]); !problem.empty()) {
      throw std::invalid_argument("track " + std::to_string(i) + ": " + problem);
    }
    latestEnd = std::max(latestEnd, tracks[i].end());
  }
  if (duration < 0.0) {
    duration = latestEnd;
  } else if (!std::isfinite(duration) || duration < latestEnd) {
    throw std::invalid_argument("duration " + std::to_string(duration) + " must be finite and reach the end of every track (" +
                                std::to_string(latestEnd) + ")");
  }
  tracks_ = std::move(tracks);
  duration_ = duration;
}

void AnimationClip::Deserialize(const FieldReader& fields) {
  std::vector<AnimationClipTrack> tracks;
  fields.Read("tracks", tracks);
  double duration = -1.0;
  if (fields.Read("duration", duration) && !IsSeconds(duration)) {
    fields.Scope("duration").Fail("must be finite and not negative, got " + std::to_string(duration));
  }
  try {
    SetTracks(std::move(tracks), duration);
  } catch (const std::invalid_argument& error) {
    fields.Scope("tracks").Fail(error.what());
  }
}

}  // namespace Engine
