#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/core/Vector.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/tween/Ease.hpp"

namespace Engine {

class FieldReader;

// What a clip track animates: its object's local position or local scale, or a named float
// handed to the player's float handler (an alpha, a fill amount).
enum class AnimationClipProperty { LocalPosition, LocalScale, Float };
ENGINE_ENUM_NAMES(AnimationClipProperty, {AnimationClipProperty::LocalPosition, "LocalPosition"},
                  {AnimationClipProperty::LocalScale, "LocalScale"}, {AnimationClipProperty::Float, "Float"});

// One from → to segment of a clip.
//   {"property": "LocalScale", "start": 0, "duration": 0.3, "ease": "OutBack", "from": [0, 0, 0], "to": [1, 1, 1]}
//   {"property": "Float", "name": "alpha", "duration": 0.2, "from": 0, "to": 1}
struct AnimationClipTrack {
  AnimationClipProperty property = AnimationClipProperty::LocalPosition;
  std::string name;  // Float tracks only; required there
  double start = 0.0;
  double duration = 0.0;
  Ease ease = Ease::Linear;
  Vector3 fromVector;
  Vector3 toVector;
  float fromValue = 0.0f;
  float toValue = 0.0f;

  double end() const { return start + duration; }
  // A bad start or duration, or a float track without a name: ContentException.
  void Deserialize(const FieldReader& fields);
};

// A short designer-made animation of a UI element (a pop-in, a fade):
//   {"$type": "AnimationClip", "duration": 0.5, "tracks": [ ...tracks... ]}
// "duration" defaults to the latest end of its tracks and may not be shorter than that.
class AnimationClip final : public Asset {
 public:
  double duration() const { return duration_; }
  const std::vector<AnimationClipTrack>& tracks() const { return tracks_; }

  // For clips made in code. A bad track or duration: std::invalid_argument.
  void SetTracks(std::vector<AnimationClipTrack> tracks, double duration = -1.0);

  void Deserialize(const FieldReader& fields) override;

 private:
  double duration_ = 0.0;
  std::vector<AnimationClipTrack> tracks_;
};

}  // namespace Engine
