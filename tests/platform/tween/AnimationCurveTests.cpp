#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/tween/AnimationCurve.hpp"

namespace {

TEST(AnimationCurve, KeysWithoutSlopesEaseInAndOutAndTheEndsHold) {
  const Engine::AnimationCurve curve({{1, 2, 0, 0}, {0, 0, 0, 0}});  // sorted by time
  struct Case {
    float time, value;
  };
  // Smoothstep between 0 and 2: 3s² − 2s³.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{0.5f, 1}, Case{0.25f, 2 * 0.15625f}, Case{-5, 0}, Case{7, 2},
                       Case{std::nanf(""), 0}}) {
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << c.time;
  }
  EXPECT_EQ(Engine::AnimationCurve().Evaluate(0.5f), 0);
  // A slope leaves the key on it: near the start the curve rises at about the out-tangent.
  const Engine::AnimationCurve sloped({{0, 0, 0, 4}, {1, 1, 0, 0}});
  EXPECT_NEAR(sloped.Evaluate(0.001f) / 0.001f, 4, 0.05);
}

TEST(AnimationCurve, ReadsItsKeysFromContent) {
  const auto json = nlohmann::json::parse(R"({"keys": [{"time": 0.5, "value": 3}, {"time": 0, "value": 1, "outTangent": 2}]})");
  Engine::FieldReader fields(json, nullptr, "test");
  Engine::AnimationCurve curve;
  curve.Deserialize(fields);
  ASSERT_EQ(curve.keys().size(), 2U);
  EXPECT_EQ(curve.keys()[0], (Engine::Keyframe{0, 1, 0, 2}));
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
}

}  // namespace
