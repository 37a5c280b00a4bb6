#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_core/data_structures/AnimationConfig.hpp"
#include "app_core/data_structures/CastTimeArgs.hpp"

namespace Vantorel::DataStructures {

// The four timed animation steps of one use of a combat action, fitted to the unit's power
// speed: their durations add up to the time between two uses, 1 / (attacks per second x power
// speed), so a unit playing them back to back uses the action at its rate.
class CombatActionAnimationArgs {
 public:
  using Step = std::pair<std::string, float>;

  CombatActionAnimationArgs(const Step& preparation, const Step& action, const Step& recovery, const Step& idleFillUp,
                            CastTimeArgs castTimeArgs);

  AnimationConfig preparation;
  AnimationConfig action;
  AnimationConfig recovery;
  AnimationConfig idleFillUp;
  CastTimeArgs castTimeArgs;
  // Preparation, action, recovery and idle fill-up, in play order.
  std::vector<AnimationConfig> Animations;

  static float TimeBetweenCasts(float powerSpeed, const CastTimeArgs& castTimeArgs);
  // Not clamped: negative when the time between uses is shorter than the steps subtracted.
  static float RecoveryFillUpDuration(float powerSpeed, const CastTimeArgs& castTimeArgs);
  static float IdleFillUpDuration(float powerSpeed, const CastTimeArgs& castTimeArgs);

  // A step of duration 0 is not played. Without a positive use rate (attacks per second x power
  // speed not above 0) there is no time between uses to fit, and the steps keep their base
  // lengths with no idle step.
  static std::shared_ptr<CombatActionAnimationArgs> CalculateStepsDuration(
      float powerSpeed, std::string preparationAnim, std::string actionAnim, std::string recoveryAnim,
      std::string idleAnim, const CastTimeArgs& castTimeArgs);
  // The same steps refitted to a new power speed, as a new object; `args` is left unchanged.
  static std::shared_ptr<CombatActionAnimationArgs> UpdateStepsDuration(float powerSpeed,
                                                                        const CombatActionAnimationArgs& args);
};

}  // namespace Vantorel::DataStructures
