/*
 * Evaluates a curve through keyframes held in time order. The constructor sorts the keys and
 * Evaluate's binary search relies on that order, which is why Deserialize builds a new curve
 * instead of filling keys_ directly.
 */
#include "platform/tween/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.hpp"

namespace Engine {

void Keyframe::Deserialize(const FieldReader& fields) {
  fields.Read("time", time);
  fields.Read("value", value);
  fields.Read("inTangent", inTangent);
  fields.Read("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN has to leave here: it compares false with every key, so upper_bound would return end() and
  // the dereference below would be invalid. Past both checks, after has a key on each side.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& k1 = *after;
  const Keyframe& k0 = *(after - 1);
  const float span = k1.time - k0.time;
  if (!(span > 0)) return k1.value;
  const float s = (time - k0.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to the 0..1 segment. With keys (0,
  // 0) and (0.5, 2) and zero tangents, time 0.25 gives s = 0.5, h01 = 0.5 and the value 1.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void AnimationCurve::Deserialize(const FieldReader& fields) {
  std::vector<Keyframe> keys;
  fields.Read("keys", keys);
  *this = AnimationCurve(std::move(keys));
}

}  // namespace Engine
