#pragma once

namespace Engine {

struct FixedStepPlan {
  int steps = 0;
  double accumulator = 0.0;  // scaled time left over for later frames
};

// How many fixed steps a frame runs: the frame's scaled delta (already capped at the maximum
// delta) is added to what was left over, and one step runs per whole fixed delta it holds.
// A tiny tolerance keeps sums such as 0.02 * 50 from losing a step to rounding.
constexpr FixedStepPlan PlanFixedSteps(double accumulator, double scaledDelta, double fixedDelta) {
  FixedStepPlan plan{0, accumulator + scaledDelta};
  if (fixedDelta <= 0.0) return FixedStepPlan{0, 0.0};
  constexpr double tolerance = 1e-9;
  while (plan.accumulator + tolerance >= fixedDelta) {
    plan.accumulator -= fixedDelta;
    ++plan.steps;
  }
  if (plan.accumulator < 0.0) plan.accumulator = 0.0;
  return plan;
}

}  // namespace Engine
