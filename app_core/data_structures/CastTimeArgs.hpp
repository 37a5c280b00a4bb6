#pragma once

#include <tuple>

namespace Vantorel::DataStructures {

// The designer-authored speed and base step durations of a combat action.
struct CastTimeArgs {
  CastTimeArgs() = default;
  CastTimeArgs(float attacksPerSecond, float basePreparationDuration, float baseActionDuration,
               float baseRecoveryDuration, bool forceRecoveryPreservation)
      : attacksPerSecond(attacksPerSecond),
        basePreparationDuration(basePreparationDuration),
        baseActionDuration(baseActionDuration),
        baseRecoveryDuration(baseRecoveryDuration),
        forceRecoveryPreservation(forceRecoveryPreservation) {}

  // Uses of the action per second at a power speed of 1.
  float attacksPerSecond = 0.0f;
  float basePreparationDuration = 0.0f;
  float baseActionDuration = 0.0f;
  float baseRecoveryDuration = 0.0f;
  // When the time between uses is shorter than the three steps, shrink all three in proportion
  // instead of cutting the recovery first.
  bool forceRecoveryPreservation = false;

  float BaseMainActionDuration() const { return basePreparationDuration + baseActionDuration; }
  float BaseTotalAnimationDuration() const {
    return basePreparationDuration + baseActionDuration + baseRecoveryDuration;
  }
  // Preparation, action and recovery, each as a share of the three together.
  std::tuple<float, float, float> GetStepsProportionalNormalizedDuration() const {
    const float total = BaseTotalAnimationDuration();
    return {basePreparationDuration / total, baseActionDuration / total, baseRecoveryDuration / total};
  }
};

}  // namespace Vantorel::DataStructures
