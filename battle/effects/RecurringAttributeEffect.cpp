#include "battle/effects/RecurringAttributeEffect.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app_core/utilities/TimeUtils.hpp"
#include "battle/effect_configs/EffectApplicationTypeExtensions.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/async/Async.hpp"

namespace Vantorel::Core::Effects {

namespace {

// Milliseconds between ticks. A rate of 0 or less (or not a number) would make the tick
// endless, so the first tick is the only one: the next one would come after the duration. A
// tick shorter than a millisecond would never advance the elapsed time, so it is one.
int32_t TickMilliseconds(float ticksPerSecond, int32_t effectDuration) {
  if (!(std::isfinite(ticksPerSecond) && ticksPerSecond > 0.0f)) {
    return effectDuration < INT32_MAX ? effectDuration + 1 : effectDuration;
  }
  return std::max(1, TimeUtils::ToMilliseconds(1.0f / ticksPerSecond));
}

}  // namespace

RecurringAttributeEffect::RecurringAttributeEffect(RecurringAttributeEffectArgs args)
    : args_(std::move(args)),
      effectDuration_(TimeUtils::ToMilliseconds(args_.duration)),
      tickDuration_(TickMilliseconds(args_.ticksPerSecond, effectDuration_)) {
  onTickEffects_.reserve(args_.onTickEffects.size());
  for (const AttributeEffectArgs& tick : args_.onTickEffects) onTickEffects_.push_back(std::make_shared<AttributeEffect>(tick));
}

// An application shares the configured effect's tick effects, which keep no state of their own.
RecurringAttributeEffect::RecurringAttributeEffect(const RecurringAttributeEffect& configured, int)
    : args_(configured.args_),
      effectDuration_(configured.effectDuration_),
      tickDuration_(configured.tickDuration_),
      onTickEffects_(configured.onTickEffects_) {}

bool RecurringAttributeEffect::IsBuffEffect() const {
  for (const AttributeEffectArgs& tick : args_.onTickEffects) {
    if (EffectApplicationTypeExtensions::IsBuff(tick.valueApplicationType)) return true;
  }
  return false;
}

std::shared_ptr<Effect> RecurringAttributeEffect::NewApplication() const {
  return std::shared_ptr<RecurringAttributeEffect>(new RecurringAttributeEffect(*this, 0));
}

void RecurringAttributeEffect::SpecificApply(Entities::Entity* actor,
                                             const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                                             Entities::Entity* target) {
  actor_ = actor;
  target_ = target;
  actorAttributes_ = actorAttributes;
  Run(std::static_pointer_cast<RecurringAttributeEffect>(shared_from_this())).Forget();
}

bool RecurringAttributeEffect::TargetIsValid() const {
  Entities::Entity* target = target_.Get();
  return target && target->IsValidTarget();
}

Engine::Task<void> RecurringAttributeEffect::Run(std::shared_ptr<RecurringAttributeEffect> self) {
  if (!BattleServices::IsInCombat()) co_return;
  self->SubscribeToEncounterFinished();
  self->SendEffectStartedEvent();
  int64_t elapsed = 0;
  while (elapsed <= self->effectDuration_ && self->TargetIsValid()) {
    for (const auto& tick : self->onTickEffects_) {
      tick->Apply(self->actor_.Get(), self->actorAttributes_, self->target_.Get());
    }
    try {
      co_await Engine::Async::Delay(self->tickDuration_, self->cancellationTokenSource.Token());
    } catch (const Engine::OperationCanceledException&) {
      co_return;  // the end of the encounter has finished it
    }
    elapsed += self->tickDuration_;
  }
  self->Finish();
}

void RecurringAttributeEffect::HandleEncounterFinished() {
  cancellationTokenSource.Cancel();
  Finish();
}

void RecurringAttributeEffect::Finish() {
  UnsubscribeFromEncounterFinished();
  if (finished_) return;
  finished_ = true;
  SendEffectFinishedEvent();
}

}  // namespace Vantorel::Core::Effects
