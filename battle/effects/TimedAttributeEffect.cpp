/*
 * Changes one attribute of the target for a duration and announces the start and finish. The two
 * are separate: SpecificApply hands the modifier and its duration to the target's attribute table,
 * then Run waits the same time just to raise the events. The end of the encounter cancels that
 * wait and announces the finish early, without removing the modifier here.
 */
#include "battle/effects/TimedAttributeEffect.hpp"

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/utilities/TimeUtils.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/effect_configs/EffectApplicationTypeExtensions.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/async/Async.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects {

// The duration is given in seconds and kept in milliseconds: 2.5 becomes 2500.
TimedAttributeEffect::TimedAttributeEffect(TimedAttributeEffectArgs args)
    : args_(args), durationMilliseconds_(TimeUtils::ToMilliseconds(args_.duration)) {}

bool TimedAttributeEffect::IsBuffEffect() const { return EffectApplicationTypeExtensions::IsBuff(args_.valueApplicationType); }

std::string TimedAttributeEffect::Label() const {
  return Engine::Format(Constants::GameConstants::Gameplay::TimedAttributeEffectLabel,
                        EffectApplicationTypeExtensions::ToString(args_.valueApplicationType),
                        Attributes::ToString(args_.targetAttributeToEffect));
}

// Built from the settings alone, so each application starts with finished_ false and its own
// cancellation source.
std::shared_ptr<Effect> TimedAttributeEffect::NewApplication() const {
  return std::make_shared<TimedAttributeEffect>(args_);
}

// The actor and its table are ignored: the modifier value is not scaled by them.
void TimedAttributeEffect::SpecificApply(Entities::Entity*, const std::shared_ptr<Attributes::IAttributesController>&,
                                         Entities::Entity* target) {
  std::shared_ptr<Attributes::IAttributesController> attributes = AttributesOf(target);
  // A target without an attribute table gets the error line and nothing else: no modifier and no
  // events.
  if (!attributes) {
    BattleServices::Logger()->LogError(
        BrannicGames::GameLogTags::EFFECT,
        "[TimedAttributeEffect] Cannot apply AttributeEffect to non-IHasAttributes implemented object");
    return;
  }
  // The modifier ends itself after the duration, whatever happens to the announcements below.
  attributes->AddAttributeModifier(args_.targetAttributeToEffect, args_.valueApplicationType, args_.modifierValue,
                                   durationMilliseconds_, 0);
  Run(std::static_pointer_cast<TimedAttributeEffect>(shared_from_this())).Forget();
}

Engine::Task<void> TimedAttributeEffect::Run(std::shared_ptr<TimedAttributeEffect> self) {
  // The modifier is already in place by now, so outside Combat just the announcements are skipped.
  if (!BattleServices::IsInCombat()) co_return;
  self->SubscribeToEncounterFinished();
  self->SendEffectStartedEvent();
  try {
    co_await Engine::Async::Delay(self->durationMilliseconds_, self->cancellationTokenSource.Token());
  } catch (const Engine::OperationCanceledException&) {
    co_return;  // the end of the encounter has finished it
  }
  self->Finish();
}

void TimedAttributeEffect::HandleEncounterFinished() {
  // Run returns on cancellation without calling Finish, so it is called here.
  cancellationTokenSource.Cancel();
  Finish();
}

void TimedAttributeEffect::Finish() {
  UnsubscribeFromEncounterFinished();
  if (finished_) return;
  // Set before the event is raised, so a listener that leads back here cannot raise it twice.
  finished_ = true;
  SendEffectFinishedEvent();
}

}  // namespace Vantorel::Core::Effects
