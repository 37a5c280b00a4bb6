#pragma once

#include "battle/abilities/ability_entities/AbilityEntityLifetimeStrategy.hpp"

namespace Vantorel {

// An area's life: it tests for hits every tickDuration of stepped time, from its first step on,
// and ends in the first step after its duration (2 s at 2 ticks per second tests at 0, 0.5, 1,
// 1.5 and 2 s). A rate of 0 or less would make the tick endless: it then tests once, at once.
class DurationAbilityEntityLifetimeStrategy final : public AbilityEntityLifetimeStrategy {
 public:
  DurationAbilityEntityLifetimeStrategy(AbilityEntity& entity, std::shared_ptr<GameStates> gameStatesService,
                                        float duration, float ticksPerSecond);

  void LifetimeUpdate(float fixedDeltaTime) override;

  float duration() const { return duration_; }
  // Seconds between two hit tests; 0 when only the first test is made.
  float tickDuration() const { return tickDuration_; }
  float elapsedTime() const { return elapsedTime_; }
  int tickCount() const { return tickCount_; }

 private:
  float duration_;
  float tickDuration_;
  bool singleTick_;
  float elapsedTime_ = 0.0f;
  int tickCount_ = 0;
};

}  // namespace Vantorel
