// The two lifetimes of ability entities.
#include <cmath>

#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/abilities/ability_entities/DurationAbilityEntityLifetimeStrategy.hpp"
#include "battle/abilities/ability_entities/UntilHitAbilityEntityLifetimeStrategy.hpp"

namespace Vantorel {

void UntilHitAbilityEntityLifetimeStrategy::LifetimeUpdate(float) {
  if (entity.HitCheck()) entity.DestroyEntity();
}

DurationAbilityEntityLifetimeStrategy::DurationAbilityEntityLifetimeStrategy(AbilityEntity& entity,
                                                                             std::shared_ptr<GameStates> gameStatesService,
                                                                             float duration, float ticksPerSecond)
    : AbilityEntityLifetimeStrategy(entity, std::move(gameStatesService)),
      duration_(duration),
      singleTick_(!(std::isfinite(ticksPerSecond) && ticksPerSecond > 0.0f)) {
  tickDuration_ = singleTick_ ? 0.0f : 1.0f / ticksPerSecond;
}

void DurationAbilityEntityLifetimeStrategy::LifetimeUpdate(float fixedDeltaTime) {
  if (elapsedTime_ > duration_) entity.DestroyEntity();
  // The step that ends the entity may still test: the entity stays on the board to the end of
  // the frame.
  const bool due = singleTick_ ? tickCount_ == 0 : elapsedTime_ >= tickDuration_ * static_cast<float>(tickCount_);
  if (due) {
    entity.HitCheck();
    ++tickCount_;
  }
  elapsedTime_ += fixedDeltaTime;
}

}  // namespace Vantorel
