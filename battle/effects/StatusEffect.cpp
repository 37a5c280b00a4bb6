/*
 * Runs a status for its duration and pairs its begin and end steps. SpecificApply stores the
 * entities and starts Run, which begins the behaviours, waits and ends them. The end of the
 * encounter takes the other path: it cancels the wait and ends them from the handler. The began_
 * and ended_ flags are shared by both paths, so the end steps run at most once per application.
 */
#include "battle/effects/StatusEffect.hpp"

#include <stdexcept>

#include "app_core/utilities/TimeUtils.hpp"
#include "battle/effects/IEffectTarget.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/async/Async.hpp"

namespace Vantorel::Core::Effects {

namespace {

// A status without a configuration is no status at all: not a buff, unset, not holding.
const StatusEffectConfig& NoStatus() {
  // One shared instance, because config() returns a reference that must outlive the call.
  static const StatusEffectConfig none;
  return none;
}

void RequireKnownMovement(StatusEffectMovementType movement) {
  if (movement != StatusEffectMovementType::Normal && movement != StatusEffectMovementType::Stationary) {
    throw std::out_of_range("movementType: " + std::to_string(static_cast<int>(movement)) + " is not a status movement");
  }
}

}  // namespace

StatusEffect::StatusEffect(StatusEffectArgs args)
    : args_(std::move(args)), effectDuration_(TimeUtils::ToMilliseconds(args_.duration)) {}

const StatusEffectConfig& StatusEffect::config() const { return args_.statusEffect ? *args_.statusEffect : NoStatus(); }

std::string StatusEffect::ToString() const { return "StatusEffect: " + args_.ToString(); }

std::shared_ptr<Effect> StatusEffect::NewApplication() const { return std::make_shared<StatusEffect>(args_); }

void StatusEffect::SpecificApply(Entities::Entity* actor, const std::shared_ptr<Attributes::IAttributesController>&,
                                 Entities::Entity* target) {
  actor_ = actor;
  target_ = target;
  // The coroutine receives an owning pointer, which keeps this object alive through the wait when
  // nobody else holds it.
  Run(std::static_pointer_cast<StatusEffect>(shared_from_this())).Forget();
}

Engine::Task<void> StatusEffect::Run(std::shared_ptr<StatusEffect> self) {
  // Outside Combat nothing begins, so the target is not paused and neither event is raised.
  if (!BattleServices::IsInCombat()) co_return;
  self->SubscribeToEncounterFinished();
  self->BeginBehaviours();
  try {
    co_await Engine::Async::Delay(self->effectDuration_, self->cancellationTokenSource.Token());
  } catch (const Engine::OperationCanceledException&) {
    co_return;  // the end of the encounter has run the end behaviours
  }
  self->EndBehaviours();
  self->UnsubscribeFromEncounterFinished();
}

void StatusEffect::HandleEncounterFinished() {
  // A cancelled Run returns without ending anything, so the end behaviours have to be run here.
  cancellationTokenSource.Cancel();
  UnsubscribeFromEncounterFinished();
  EndBehaviours();
}

void StatusEffect::BeginBehaviours() {
  began_ = true;
  SendEffectStartedEvent();
  const StatusEffectMovementType movement = config().movementType;
  RequireKnownMovement(movement);
  if (movement == StatusEffectMovementType::Stationary) {
    if (auto* unit = dynamic_cast<IEffectTarget*>(target_.Get())) unit->PauseAI(false);
  }
}

void StatusEffect::EndBehaviours() {
  // An end without a begin would unpause a target this effect never paused, and a second end would
  // raise the finish again.
  if (!began_ || ended_) return;
  ended_ = true;
  const StatusEffectMovementType movement = config().movementType;
  RequireKnownMovement(movement);
  if (movement == StatusEffectMovementType::Stationary) {
    // A null target, or one that is no effect target, is skipped; the finish is still announced.
    if (auto* unit = dynamic_cast<IEffectTarget*>(target_.Get())) unit->UnpauseAI();
  }
  SendEffectFinishedEvent();
}

}  // namespace Vantorel::Core::Effects
