/*
 * Checks how the time between two uses of a combat action is divided among preparation, action,
 * recovery and idle. That time T is 1 / (attacks per second * power speed), and for a positive
 * rate the four durations add up to it. Idle gives way first, then recovery, then the two main
 * steps shrink in proportion; with recovery preserved, all three steps shrink together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app_core/data_structures/CombatActionAnimationArgs.hpp"

using Vantorel::DataStructures::CastTimeArgs;
using Vantorel::DataStructures::CombatActionAnimationArgs;

namespace {

// The args hold attacks per second, the base preparation, action and recovery lengths, and whether
// recovery is preserved. The last four floats are the expected durations in seconds.
struct StepsCase {
  const char* what;
  CastTimeArgs args;
  float powerSpeed;
  float preparation, action, recovery, idle;
};

}  // namespace

TEST(CombatActionAnimationArgs, StepsFitTheTimeBetweenUsesInEachCase) {
  // For "recovery cut", T is 1 / 1.25 = 0.8 and the main steps take 0.5, leaving 0.3 for recovery.
  // With T = 0.25, the main steps shrink by 0.25 / 0.5, or all three by 0.25 / 1.0 when recovery
  // is preserved.
  const std::vector<StepsCase> cases = {
      {"room for idle", {1.0f, 0.2f, 0.3f, 0.1f, false}, 1.0f, 0.2f, 0.3f, 0.1f, 0.4f},
      {"exactly the three steps", {1.0f, 0.2f, 0.3f, 0.5f, false}, 1.0f, 0.2f, 0.3f, 0.5f, 0.0f},
      {"recovery cut", {1.25f, 0.2f, 0.3f, 0.5f, false}, 1.0f, 0.2f, 0.3f, 0.3f, 0.0f},
      {"exactly the main steps", {2.0f, 0.2f, 0.3f, 0.5f, false}, 1.0f, 0.2f, 0.3f, 0.0f, 0.0f},
      {"main steps shrunk", {2.0f, 0.2f, 0.3f, 0.5f, false}, 2.0f, 0.1f, 0.15f, 0.0f, 0.0f},
      {"all steps shrunk", {2.0f, 0.2f, 0.3f, 0.5f, true}, 2.0f, 0.05f, 0.075f, 0.125f, 0.0f},
      {"preserved recovery with room", {1.0f, 0.2f, 0.3f, 0.1f, true}, 0.5f, 0.2f, 0.3f, 0.1f, 1.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto steps = CombatActionAnimationArgs::CalculateStepsDuration(c.powerSpeed, "prep", "hit", "recover", "idle", c.args);
    EXPECT_NEAR(steps->preparation.duration, c.preparation, 1e-6f);
    EXPECT_NEAR(steps->action.duration, c.action, 1e-6f);
    EXPECT_NEAR(steps->recovery.duration, c.recovery, 1e-6f);
    EXPECT_NEAR(steps->idleFillUp.duration, c.idle, 1e-6f);
    const float t = CombatActionAnimationArgs::TimeBetweenCasts(c.powerSpeed, c.args);
    EXPECT_NEAR(t, 1.0f / (c.args.attacksPerSecond * c.powerSpeed), 1e-7f);
    // Summing the list rather than the named steps also shows that it carries the same durations.
    float total = 0.0f;
    for (const auto& step : steps->Animations) total += step.duration;
    EXPECT_NEAR(total, t, 1e-6f);
  }
}

TEST(CombatActionAnimationArgs, AnimationsFollowPlayOrderAndUpdateMakesANewObject) {
  CastTimeArgs args(1.0f, 0.2f, 0.3f, 0.1f, false);
  auto slow = CombatActionAnimationArgs::CalculateStepsDuration(1.0f, "prep", "hit", "recover", "idle", args);
  ASSERT_EQ(slow->Animations.size(), 4u);
  EXPECT_EQ(slow->Animations[0].name, "prep");
  EXPECT_EQ(slow->Animations[1].name, "hit");
  EXPECT_EQ(slow->Animations[2].name, "recover");
  EXPECT_EQ(slow->Animations[3].name, "idle");

  // Only the speed is passed; the names and base lengths come from the old object.
  auto fast = CombatActionAnimationArgs::UpdateStepsDuration(4.0f, *slow);
  EXPECT_NE(fast.get(), slow.get());
  EXPECT_EQ(fast->Animations[3].name, "idle");
  EXPECT_NEAR(fast->idleFillUp.duration, 0.0f, 1e-6f);
  EXPECT_NEAR(fast->recovery.duration, 0.0f, 1e-6f);  // T = 0.25 is below the main steps
  EXPECT_NEAR(slow->idleFillUp.duration, 0.4f, 1e-6f);  // the old object keeps its durations
}

TEST(CombatActionAnimationArgs, FillUpDurationsAreNotClampedAndNoRateKeepsBaseLengths) {
  CastTimeArgs args(2.0f, 0.2f, 0.3f, 0.5f, false);
  // These helpers return the plain difference: T = 0.25 less 0.5 of main steps here, and T = 0.5
  // less the full 1.0 on the next line.
  EXPECT_NEAR(CombatActionAnimationArgs::RecoveryFillUpDuration(2.0f, args), -0.25f, 1e-6f);
  EXPECT_NEAR(CombatActionAnimationArgs::IdleFillUpDuration(1.0f, args), -0.5f, 1e-6f);
  EXPECT_NEAR(args.BaseMainActionDuration(), 0.5f, 1e-6f);
  EXPECT_NEAR(args.BaseTotalAnimationDuration(), 1.0f, 1e-6f);
  auto [p, a, r] = args.GetStepsProportionalNormalizedDuration();
  EXPECT_NEAR(p + a + r, 1.0f, 1e-6f);
  EXPECT_NEAR(r, 0.5f, 1e-6f);

  // A unit whose power speed fell to 0 (or a designer's 0 attacks per second) has no use rate:
  // no infinite or negative steps come out.
  for (float powerSpeed : {0.0f, -1.0f, NAN}) {
    // NaN compares false with everything, so a test such as speed <= 0 alone would let it through.
    auto steps = CombatActionAnimationArgs::CalculateStepsDuration(powerSpeed, "p", "a", "r", "i", args);
    EXPECT_FLOAT_EQ(steps->preparation.duration, 0.2f);
    EXPECT_FLOAT_EQ(steps->action.duration, 0.3f);
    EXPECT_FLOAT_EQ(steps->recovery.duration, 0.5f);
    EXPECT_FLOAT_EQ(steps->idleFillUp.duration, 0.0f);
  }
}
