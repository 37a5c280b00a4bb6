#pragma once

#include <vector>

namespace Engine {

class FieldReader;

// One key of a curve: its value at a time and the slopes it leaves and is reached with.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  void Deserialize(const FieldReader& fields);
  bool operator==(const Keyframe&) const = default;
};

// A curve through keyframes, cubic Hermite between neighbours (keys made without slopes give
// a smooth ease in and out of each key). Outside the keys it holds the first and the last key's
// values (the "once" wrap mode on both ends); without keys it is 0.
//
//   "VertexCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 2, "inTangent": 0}]}
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& keys() const { return keys_; }
  float Evaluate(float time) const;

  void Deserialize(const FieldReader& fields);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
