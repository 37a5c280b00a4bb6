#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Ease.hpp"

using Engine::Ease;
using Engine::EaseValue;

TEST(Ease, StandardCurvesAtTheirKeyPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const std::vector<Case> cases = {
      {Ease::Linear, 0.0f, 0.0f},      {Ease::Linear, 0.5f, 0.5f},       {Ease::Linear, 1.0f, 1.0f},
      {Ease::InQuad, 0.5f, 0.25f},     {Ease::InQuad, 1.0f, 1.0f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 1.0f, 1.0f},     {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},  {Ease::OutCubic, 1.0f, 1.0f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::InOutCubic, 1.0f, 1.0f},
      {Ease::OutExpo, 0.0f, 0.0f},     {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::OutExpo, 1.0f, 1.0f},
      {Ease::OutBack, 0.0f, 0.0f},     {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 1.0f, 1.0f},
      // Out of range progress is clamped, not extrapolated.
      {Ease::OutQuad, -0.5f, 0.0f},    {Ease::InQuad, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << Engine::EnumToString(c.ease) << " at " << c.t;
  }
  // Every ease starts and ends exactly on its ends, so a tween lands on its target.
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::OutCubic,
                    Ease::InOutCubic, Ease::OutExpo}) {
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << Engine::EnumToString(ease);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << Engine::EnumToString(ease);
  }
}

TEST(Ease, OutBackOvershootsByAboutTenPercentBeforeSettling) {
  float peak = 0.0f;
  float peakAt = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    if (EaseValue(Ease::OutBack, t) > peak) {
      peak = EaseValue(Ease::OutBack, t);
      peakAt = t;
    }
  }
  // The overshoot 1.70158 is the one whose peak is 1.1, reached at t = 1 - 2s / (3(s + 1)).
  EXPECT_NEAR(peak, 1.1f, 1e-4f);
  EXPECT_NEAR(peakAt, 0.58f, 0.01f);
}
