/*
 * Relays the events of a board unit and its effects controller to wired events that the template
 * fills in. Setup subscribes one Invoke method per event, queues a matching clean-up and then sets
 * up the sound manager. The cast and execution handlers also play the sound of the action they
 * receive; the others just pass the event on. OnDestroy runs the queued clean-up, which first
 * checks that the unit is still there. Deserialize must have run before Setup, since it supplies
 * the sound manager.
 */
#include "battle_view/units/BoardUnitEventEmitter.hpp"

#include <stdexcept>

#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "battle_view/units/BoardUnitSFXManager.hpp"
#include "battle_view/units/SFXManager.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Units {

// Every handler is registered with this as its owner, which lets the clean-up drop them with
// RemoveAllOf(this) and no stored subscriptions. An event added here needs its line in the
// clean-up below too, or the unit would go on calling an emitter that has been destroyed.
void BoardUnitEventEmitter::Setup(Core::Units::BoardUnit& boardUnit, Core::Units::BoardUnitEffectsController& effectsController) {
  using Self = BoardUnitEventEmitter;
  boardUnit.OnBasicCastAction.Add(this, &Self::InvokeBasicCastActionEvent);
  // The unit's execution events end in wired events with shorter names: OnBasicExecutionAction
  // raises onBasicAction, and OnSkillExecutionAction raises onSkillAction.
  boardUnit.OnBasicExecutionAction.Add(this, &Self::InvokeBasicExecutionActionEvent);
  boardUnit.OnSkillCastAction.Add(this, &Self::InvokeSkillCastActionEvent);
  boardUnit.OnSkillExecutionAction.Add(this, &Self::InvokeSkillExecutionActionEvent);
  boardUnit.OnEffectHit.Add(this, &Self::InvokeEffectHitEvent);
  boardUnit.OnDeath.Add(this, &Self::InvokeDeathEvent);
  boardUnit.OnReset.Add(this, &Self::InvokeResetEvent);
  boardUnit.OnSummon.Add(this, &Self::InvokeSummonEvent);
  boardUnit.OnMerge.Add(this, &Self::InvokeMergeEvent);
  boardUnit.OnDamaged.Add(this, &Self::InvokeDamagedEvent);
  boardUnit.OnHealed.Add(this, &Self::InvokeHealedEvent);
  boardUnit.OnManaFulfilled.Add(this, &Self::InvokeManaFulfilledEvent);
  boardUnit.OnManaSpent.Add(this, &Self::InvokeManaSpentEvent);
  boardUnit.OnSpecialMovementBegin.Add(this, &Self::InvokeSpecialMovementBeginEvent);
  boardUnit.OnSpecialMovementEnd.Add(this, &Self::InvokeSpecialMovementEndEvent);
  // Effects are passed by reference here and handed to the wired events as pointers, so a bound
  // operation such as an icon's EffectStart receives the effect itself.
  effectsController.OnBuffStarted.Add(this, &Self::InvokeOnBuffStartedEvent);
  effectsController.OnBuffFinished.Add(this, &Self::InvokeOnBuffFinishedEvent);
  effectsController.OnDebuffStarted.Add(this, &Self::InvokeOnDebuffStartedEvent);
  effectsController.OnDebuffFinished.Add(this, &Self::InvokeOnDebuffFinishedEvent);

  // The clean-up may run after the unit has been destroyed, so it holds a Ref that can be tested
  // and not a plain pointer.
  Engine::Ref<Core::Units::BoardUnit> unit(&boardUnit);
  // The effects controller lives as long as the unit it belongs to.
  Core::Units::BoardUnitEffectsController* effects = &effectsController;
  onDestroy_.push_back([this, unit, effects] {
    auto* live = unit.Get();
    // With the unit gone its events are gone too, and there is nothing to remove. This check also
    // guards the plain effects pointer, which is used further down only while the unit lives.
    if (!live) return;
    live->OnBasicCastAction.RemoveAllOf(this);
    live->OnBasicExecutionAction.RemoveAllOf(this);
    live->OnSkillCastAction.RemoveAllOf(this);
    live->OnSkillExecutionAction.RemoveAllOf(this);
    live->OnEffectHit.RemoveAllOf(this);
    live->OnDeath.RemoveAllOf(this);
    live->OnReset.RemoveAllOf(this);
    live->OnSummon.RemoveAllOf(this);
    live->OnMerge.RemoveAllOf(this);
    live->OnDamaged.RemoveAllOf(this);
    live->OnHealed.RemoveAllOf(this);
    live->OnManaFulfilled.RemoveAllOf(this);
    live->OnManaSpent.RemoveAllOf(this);
    live->OnSpecialMovementBegin.RemoveAllOf(this);
    live->OnSpecialMovementEnd.RemoveAllOf(this);
    effects->OnBuffStarted.RemoveAllOf(this);
    effects->OnBuffFinished.RemoveAllOf(this);
    effects->OnDebuffStarted.RemoveAllOf(this);
    effects->OnDebuffFinished.RemoveAllOf(this);
  });

  // Runs after the clean-up is queued, so when the exception below is thrown, OnDestroy can still
  // take the handlers off the unit.
  auto* manager = sfxManager_.Get();
  if (!manager) throw std::logic_error("The event emitter '" + name() + "' has no sfxManager set in its template");
  manager->Setup(boardUnit);
}

// Forwards to the shared sound function and uses no state of this emitter, so it can be called
// without an instance.
void BoardUnitEventEmitter::PlayAudio(BrannicGames::SFXSoundEnum sfxName, bool additively) {
  FX::SFXManager::PlayAudio(sfxName, additively);
}

// The wired event goes first, so the template's operations are invoked before the sound is
// requested. The action is used for the sound lookup alone; the wired event carries no argument.
void BoardUnitEventEmitter::InvokeBasicCastActionEvent(const Action& action) {
  onBasicCastAction.Invoke();
  FX::BoardUnitSFXManager::TryPlayCastSFX(action);
}

void BoardUnitEventEmitter::InvokeBasicExecutionActionEvent(const Action& action) {
  onBasicAction.Invoke();
  FX::BoardUnitSFXManager::TryPlayExecutionSFX(action);
}

void BoardUnitEventEmitter::InvokeSkillCastActionEvent(const Action& action) {
  onSkillCastAction.Invoke();
  FX::BoardUnitSFXManager::TryPlayCastSFX(action);
}

// Skill and basic executions share the same sound lookup, because the sound depends on the
// action's ability metadata and not on which event brought it.
void BoardUnitEventEmitter::InvokeSkillExecutionActionEvent(const Action& action) {
  onSkillAction.Invoke();
  FX::BoardUnitSFXManager::TryPlayExecutionSFX(action);
}

void BoardUnitEventEmitter::OnDestroy() {
  // The list is moved to a local before it runs, so an action that touched onDestroy_ could not
  // disturb this loop, and a second call finds an empty list.
  auto actions = std::move(onDestroy_);
  onDestroy_.clear();
  for (auto& action : actions) action();
}

// The keys are the names templates use in their wiring, so renaming one here cuts off the
// templates that still use the old name.
void BoardUnitEventEmitter::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("sfxManager", sfxManager_);
  fields.Read("onBasicCastAction", onBasicCastAction);
  fields.Read("onBasicAction", onBasicAction);
  fields.Read("onSkillCastAction", onSkillCastAction);
  fields.Read("onSkillAction", onSkillAction);
  fields.Read("onEffectHit", onEffectHit);
  fields.Read("onDeath", onDeath);
  fields.Read("onReset", onReset);
  fields.Read("onMerge", onMerge);
  fields.Read("onSummon", onSummon);
  fields.Read("onDamaged", onDamaged);
  fields.Read("onHealed", onHealed);
  fields.Read("onManaFulfilled", onManaFulfilled);
  fields.Read("onManaSpent", onManaSpent);
  fields.Read("onSpecialMovementBegin", onSpecialMovementBegin);
  fields.Read("onSpecialMovementEnd", onSpecialMovementEnd);
  fields.Read("onBuffStarted", onBuffStarted);
  fields.Read("onBuffFinished", onBuffFinished);
  fields.Read("onDebuffStarted", onDebuffStarted);
  fields.Read("onDebuffFinished", onDebuffFinished);
}

}  // namespace Vantorel::View::Units
