/*
 * Fits the preparation, action and recovery of a combat action into the time between two uses, and
 * fills spare time with idle. CalculateStepsDuration does the fitting from base durations, and
 * UpdateStepsDuration repeats it for a new power speed.
 */
#include "app_core/data_structures/CombatActionAnimationArgs.hpp"

#include <cmath>

namespace Vantorel::DataStructures {

// Animations is built from the members, not the parameters, so the class must declare it after the
// four steps.
CombatActionAnimationArgs::CombatActionAnimationArgs(const Step& preparation, const Step& action, const Step& recovery,
                                                     const Step& idleFillUp, CastTimeArgs castTimeArgs)
    : preparation(preparation),
      action(action),
      recovery(recovery),
      idleFillUp(idleFillUp),
      castTimeArgs(castTimeArgs),
      Animations{this->preparation, this->action, this->recovery, this->idleFillUp} {}

// With 2 attacks per second and a power speed of 1.25 this gives 1 / 2.5 = 0.4 seconds.
float CombatActionAnimationArgs::TimeBetweenCasts(float powerSpeed, const CastTimeArgs& castTimeArgs) {
  return 1.0f / (castTimeArgs.attacksPerSecond * powerSpeed);
}

// Negative when preparation and action alone outlast the interval: 0.4 - 0.5 gives -0.1.
float CombatActionAnimationArgs::RecoveryFillUpDuration(float powerSpeed, const CastTimeArgs& castTimeArgs) {
  return TimeBetweenCasts(powerSpeed, castTimeArgs) - castTimeArgs.BaseMainActionDuration();
}

float CombatActionAnimationArgs::IdleFillUpDuration(float powerSpeed, const CastTimeArgs& castTimeArgs) {
  return TimeBetweenCasts(powerSpeed, castTimeArgs) - castTimeArgs.BaseTotalAnimationDuration();
}

std::shared_ptr<CombatActionAnimationArgs> CombatActionAnimationArgs::CalculateStepsDuration(
    float powerSpeed, std::string preparationAnim, std::string actionAnim, std::string recoveryAnim,
    std::string idleAnim, const CastTimeArgs& castTimeArgs) {
  const float p = castTimeArgs.basePreparationDuration;
  const float a = castTimeArgs.baseActionDuration;
  const float r = castTimeArgs.baseRecoveryDuration;
  const float main = p + a;
  const float full = p + a + r;
  const float rate = castTimeArgs.attacksPerSecond * powerSpeed;
  const float t = 1.0f / rate;

  float preparation = p;
  float action = a;
  float recovery = r;
  float idle = 0.0f;
  // The negated comparison also catches a NaN rate, and the second test a rate so small that its
  // inverse overflows.
  if (!(rate > 0.0f) || !std::isfinite(t)) {
    // No use rate to fit the steps to: keep their base lengths.
  } else if (t >= full) {
    // The examples here use steps of 0.2, 0.3 and 0.5 seconds. An interval of 1.25 leaves all
    // three whole and adds 0.25 of idle.
    idle = t - full;
  } else if (castTimeArgs.forceRecoveryPreservation) {
    // An interval of 0.8 gives a factor of 0.8 and steps of 0.16, 0.24 and 0.4.
    const float k = t / full;
    preparation = p * k;
    action = a * k;
    recovery = r * k;
  } else if (t >= main) {
    // Only the recovery gives way: an interval of 0.8 cuts it from 0.5 to 0.3.
    recovery = t - main;
  } else {
    // An interval of 0.4 is below the 0.5 of preparation and action, so they shrink to 0.16 and
    // 0.24 and no recovery remains.
    const float k = t / main;
    preparation = p * k;
    action = a * k;
    recovery = 0.0f;
  }
  return std::make_shared<CombatActionAnimationArgs>(
      Step{std::move(preparationAnim), preparation}, Step{std::move(actionAnim), action},
      Step{std::move(recoveryAnim), recovery}, Step{std::move(idleAnim), idle}, castTimeArgs);
}

// Starts again from the base durations in castTimeArgs, not from the fitted steps, so repeated
// updates do not compound the scaling.
std::shared_ptr<CombatActionAnimationArgs> CombatActionAnimationArgs::UpdateStepsDuration(
    float powerSpeed, const CombatActionAnimationArgs& args) {
  return CalculateStepsDuration(powerSpeed, args.preparation.name, args.action.name, args.recovery.name,
                                args.idleFillUp.name, args.castTimeArgs);
}

}  // namespace Vantorel::DataStructures
