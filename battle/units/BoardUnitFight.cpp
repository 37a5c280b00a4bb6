// The board unit in and around a fight: game-state answers, mana, the combat-action sequence,
// pauses and forced movements, effect hits, damage, death, destruction and the reset between
// rooms.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Units {

using Attributes::AttributeType;
using BrannicGames::GameLogTags;
using Entities::EntityExtension;
using ServiceLocator::GameServices;

namespace {

// Milliseconds of game time a dead unit lies on the board before it is put away.
constexpr int kMillisecondsBeforeRemovingTheDead = 2000;

// Looked up anew on each call rather than cached; the callers test the result for null before
// using it.
std::shared_ptr<IBoardUnitsService> BoardUnits() { return GameServices::GetService<IBoardUnitsService>(); }

}  // namespace

// --- Game states ---

void BoardUnit::OnGameStateChanged(GameStateNames state, const std::shared_ptr<IGameState>&) {
  switch (state) {
    case GameStateNames::Combat:
      // A walk left over from the grid phase ends before the AI starts, so that the two do not
      // both drive the agent.
      StopNonAiMovementRoutine();
      if (aiBehaviour_) {
        SetupAIForCombat();
        aiBehaviour_->StartAI();
      } else {
        Logger()->LogError(GameLogTags::BOARDUNIT, "'" + gameObject().name() + "' has no AI to start");
      }
      // Not awaited: the loop ends by itself at its first check after the state is no longer
      // Combat.
      ManaLoop(Engine::Ref<BoardUnit>(this)).Forget();
      break;
    case GameStateNames::RoomDefeat:
    case GameStateNames::RoomVictory:
    case GameStateNames::StageDefeat:
    case GameStateNames::StageVictory:
      // All four outcomes are handled alike. A unit gets the Victory state even on RoomDefeat or
      // StageDefeat, so this state does not tell which side won.
      if (aiBehaviour_) aiBehaviour_->StopAI();
      SetCurrentState(UnitStates::Victory);
      break;
    default:
      break;
  }
}

// False as well while the game-state service has not been set, so fight-only steps do not run
// before then.
bool BoardUnit::IsGameStateCombat() const {
  return gameStatesService_ && gameStatesService_->CurrentState() == GameStateNames::Combat;
}

// Precondition: aiBehaviour_ is not null. Both callers test it first.
void BoardUnit::SetupAIForCombat() {
  aiBehaviour_->SetupAI(Engine::Ref<BoardUnit>(this), agent_, combatActionController_, behaviour_, {});
}

void BoardUnit::HardResetAI() {
  if (!aiBehaviour_) return;
  aiBehaviour_->StopAI();
  SetupAIForCombat();
  aiBehaviour_->StartAI();
}

// A self-made movement passes true and keeps the state it has; false shows the unit as stunned.
void BoardUnit::PauseAI(bool activeFeedback) {
  if (aiBehaviour_) aiBehaviour_->PauseAI();
  if (!activeFeedback) SetCurrentState(UnitStates::Stun);
}

void BoardUnit::UnpauseAI() {
  // Idle is set before the AI resumes, so it cannot overwrite a state the AI sets as it goes on.
  SetCurrentState(UnitStates::Idle);
  if (aiBehaviour_) aiBehaviour_->UnpauseAI();
}

// --- Mana ---

void BoardUnit::SetInitialMana() {
  // A card without mana has no mana attribute to fill.
  if (!manaController_ || !attributesController_ ||
      !attributesController_->HasCompoundAttribute(AttributeType::ManaCurrent)) {
    return;
  }
  const float maximum = manaController_->MaxValue();
  manaController_->ConsumeAll();
  // manaInitialPercentage is used as a fraction, not as a number out of 100: with a maximum of 80,
  // a value of 0.25 gives 20, while 25 would give 2000 and be clamped to 80.
  const float initial = maximum * unitCardConfig_->ManaConfig().manaInitialPercentage;
  manaController_->ModifyValue(std::clamp(initial, 0.0f, maximum));
}

void BoardUnit::GainMana(int32_t percentage) {
  // Asked in this order so that a unit without mana never reads a mana attribute it lacks.
  if (!manaController_ || !HasManaBasedAction() || manaController_->IsFull()) return;
  manaController_->GiveAsPercentageValue(percentage);
  // Reached only if the mana was not full before the gain, so the event marks the moment of
  // filling and is not repeated by later gains on a full bar.
  if (manaController_->IsFull()) OnManaFulfilled.Invoke();
}

void BoardUnit::SpendManaFor(const CombatActions::CombatAction& action) {
  if (!HasManaBasedAction()) return;
  // An action that costs no mana earns some instead. One that requires mana empties the whole bar,
  // whatever its size.
  if (!action.RequiresMana()) {
    GainMana(unitCardConfig_->ManaConfig().manaPerHit);
    return;
  }
  manaController_->ConsumeAll();
  OnManaSpent.Invoke();
}

void BoardUnit::FillMana() {
  // Unlike GainMana, this raises no OnManaFulfilled from here.
  if (manaController_) manaController_->FillAll();
}

// The mana check is made once, at the start. The first gain comes at once and the next ones after
// each interval: a manaOvertime of 2 gives 2 percent at 0, 100 and 200 milliseconds, about ten
// gains per second of game time.
Engine::Task<void> BoardUnit::ManaLoop(Engine::OwnerRef<BoardUnit> self) {
  if (!self || !self->HasManaBasedAction()) co_return;
  while (true) {
    BoardUnit* unit = self.Get();
    // Tested after each wait and before the gain, so no mana is added once the fight is over.
    if (!unit->IsGameStateCombat()) co_return;
    unit->GainMana(unit->unitCardConfig_->ManaConfig().manaOvertime);
    auto wait = Engine::Async::Delay(ManaRegenIntervalMilliseconds);
    co_await wait;
  }
}

// --- Combat actions ---

bool BoardUnit::CanExecuteCurrentAction() const {
  // A missing controller or AI gives false, so a unit without an AI cannot execute an action even
  // if its mana is full.
  return combatActionController_ && combatActionController_->IsCurrentCombatActionAvailableToUse() && aiBehaviour_ &&
         aiBehaviour_->CanAct();
}

Engine::Task<bool> BoardUnit::TryExecuteCurrentAction(Engine::Ref<BoardUnit> target) {
  BoardUnit* targetUnit = target.Get();
  if (!targetUnit || !targetUnit->IsValidTarget() || !CanExecuteCurrentAction()) co_return false;
  auto action = combatActionController_->currentAction();
  // Mana is settled before the sequence runs, so it stays spent or gained even if the fight ends
  // before the hit frame.
  SpendManaFor(*action);
  SetDirection(*targetUnit);
  auto sequence = RunCombatAction(Engine::Ref<BoardUnit>(this), std::move(action), std::move(target));
  co_await sequence;
  // True means that the action was begun and its sequence has returned, not that the strike was
  // carried out.
  co_return true;
}

Engine::Task<void> BoardUnit::RunCombatAction(Engine::OwnerRef<BoardUnit> self,
                                              std::shared_ptr<CombatActions::CombatAction> action,
                                              Engine::Ref<BoardUnit> target) {
  BoardUnit* unit = self.Get();
  if (!unit) co_return;
  const bool skill = action->RequiresMana();
  const UnitStates actionState = skill ? UnitStates::Skill : UnitStates::Attack;
  auto castEvent = skill ? &BoardUnit::OnSkillCastAction : &BoardUnit::OnBasicCastAction;
  auto executionEvent = skill ? &BoardUnit::OnSkillExecutionAction : &BoardUnit::OnBasicExecutionAction;

  // The views end this one when the action's animation is over; it runs alongside the rest.
  Engine::Task<void> completion = unit->CombatActionCompleteFeedbackRunner.RunFeedbacks();
  unit->SetCurrentState(actionState);
  (unit->*castEvent).Invoke(action);

  // The views hold this one until the hit frame of the animation.
  auto hitFrame = unit->CombatActionHitFeedbackRunner.RunFeedbacks();
  co_await hitFrame;
  unit = self.Get();
  // If the fight ended during the wind-up, the strike is dropped. The state is left alone, so a
  // Victory set by the end of the room is not replaced by Idle.
  if (!unit->IsGameStateCombat()) co_return;

  action->Execute(Engine::Ref<Entities::Entity>(unit), Engine::Ref<Entities::Entity>(target.Get()));
  (unit->*executionEvent).Invoke(action);

  // The completion feedback was started before the cast and may already be over by now; otherwise
  // the unit keeps its action state until it ends.
  if (!completion.IsCompleted()) {
    auto ended = Engine::Async::WaitUntil([completion] { return completion.IsCompleted(); });
    co_await ended;
  }
  unit = self.Get();
  unit->SetCurrentState(UnitStates::Idle);
}

// --- Forced movement ---

Engine::Task<bool> BoardUnit::ForceMovementBehaviour(std::shared_ptr<BoardUnitMovementStrategy> strategy,
                                                     bool isSelfInflicted) {
  return ForcedMovement(Engine::Ref<BoardUnit>(this), std::move(strategy), isSelfInflicted);
}

Engine::Task<bool> BoardUnit::ForcedMovement(Engine::OwnerRef<BoardUnit> self, std::shared_ptr<BoardUnitMovementStrategy> strategy,
                                             bool isSelfInflicted) {
  BoardUnit* unit = self.Get();
  // The flag cleared below also serves as the lock: a second movement requested during the first
  // finds the unit untargetable and gets false.
  if (!unit || !unit->IsValidTarget()) co_return false;
  if (!strategy) throw std::invalid_argument("BoardUnit::ForceMovementBehaviour needs a movement strategy");
  unit->SetIsValidTarget(false);
  unit->PauseAI(isSelfInflicted);
  if (isSelfInflicted) unit->OnSpecialMovementBegin.Invoke();

  auto move = strategy->Move();
  co_await move;
  unit = self.Get();
  if (isSelfInflicted) unit->OnSpecialMovementEnd.Invoke();
  // A unit that died on the way stays untargetable.
  if (unit->IsAlive()) unit->SetIsValidTarget(true);
  unit->UnpauseAI();
  co_return true;
}

// --- Effects, damage and death ---

void BoardUnit::HasBeenAffectedBy(Entities::Entity* actor, Effects::Effect& effect) {
  if (WillLogBoardUnitAction(GameLogTags::EFFECT)) {
    LogBoardUnitAction(GameLogTags::EFFECT, EntityExtension::GetName(actor), EntityExtension::GetName(this), "effect",
                       effect.ToString());
  }
  if (effectsController_) effectsController_->HasBeenAffectedBy(effect);
  OnEffectHit.Invoke();
}

void BoardUnit::OnAttributeChanged(const Attributes::AttributeChangeResult& result) {
  // Changes to other attributes, HealthMax included, are ignored here, and a zero change to
  // current health raises nothing.
  if (result.AttributeType != AttributeType::HealthCurrent) return;
  const float change = result.ValueChange;
  if (change > 0.0f) {
    OnHealed.Invoke(change);
    return;
  }
  if (change < 0.0f) {
    OnDamaged.Invoke(change);
    // Mana is granted before the death check, so even the killing hit gives some.
    GainMana(unitCardConfig_->ManaConfig().manaWhenHit);
    // Health below one whole point counts as dead: 0.6 left kills the unit, exactly 1.0 does not.
    if (GetAttributeCurrentValue(AttributeType::HealthCurrent) < 1.0f) Die(Engine::Ref<BoardUnit>(this)).Forget();
  }
}

Engine::Task<void> BoardUnit::Die(Engine::OwnerRef<BoardUnit> self) {
  BoardUnit* unit = self.Get();
  // The Defeat state makes death happen once: further hits on a dying unit return here, until
  // ResetUnit forces the state back to Idle.
  if (!unit || unit->currentState_ == UnitStates::Defeat) co_return;
  unit->isAlive_ = false;
  unit->SetIsValidTarget(false);
  unit->SetCurrentState(UnitStates::Defeat);
  if (unit->aiBehaviour_) unit->aiBehaviour_->StopAI();
  unit->StopNonAiMovementRoutine();
  // Deregistration comes before OnDeath, so the service has handled the death by the time
  // subscribers hear of it. The reference is read again afterwards because that call runs other
  // code.
  if (auto service = BoardUnits()) service->DeregisterUnit(unit, BoardUnitDeregistrationOrigin::Death);
  unit = self.Get();
  if (!unit) co_return;
  unit->OnDeath.Invoke();

  auto deathAnimation = unit->DeathFeedbackRunner.RunFeedbacks();
  co_await deathAnimation;
  auto lying = Engine::Async::Delay(kMillisecondsBeforeRemovingTheDead);
  co_await lying;

  unit = self.Get();
  // Brought back by a reset during the wait: nothing left to put away.
  if (unit->isAlive_) co_return;
  if (unit->team_ == Teams::Teams::Player) {
    // Kept, out of sight, for the next room's reset.
    unit->gameObject().SetActive(false);
  } else {
    // The qualified call skips this class's override, which would deregister the unit a second
    // time, with Destroy as the reason.
    unit->Entities::Entity::DestroyEntity();
  }
}

void BoardUnit::DestroyEntity() {
  if (IsDestroyed() || gameObject().IsDestroyed()) return;
  // The service is told while the subscribers are still attached; ClearEvents then removes them.
  if (auto service = BoardUnits()) service->DeregisterUnit(this, BoardUnitDeregistrationOrigin::Destroy);
  ClearEvents();
  Entities::Entity::DestroyEntity();
}

void BoardUnit::ClearEvents() {
  OnStateChange.Clear();
  OnDirectionChanged.Clear();
  OnBasicCastAction.Clear();
  OnBasicExecutionAction.Clear();
  OnSkillCastAction.Clear();
  OnSkillExecutionAction.Clear();
  OnEffectHit.Clear();
  OnDeath.Clear();
  OnSummon.Clear();
  OnMerge.Clear();
  OnReset.Clear();
  OnManaFulfilled.Clear();
  OnManaSpent.Clear();
  OnSpecialMovementBegin.Clear();
  OnSpecialMovementEnd.Clear();
  OnDamaged.Clear();
  OnHealed.Clear();
}

// --- Reset for the next room ---

void BoardUnit::ResetUnit() {
  gameObject().SetActive(true);
  isAlive_ = true;
  SetIsValidTarget(true);
  CachedTransform()->SetPosition({tileCenterPosition_.x, tileCenterPosition_.y, 0.0f});
  // Forced, because a fallen player unit is still in Defeat when it is brought back.
  ForceCurrentState(UnitStates::Idle);
  if (aiBehaviour_) aiBehaviour_->StopAI();
  ResetCombatActionOrder();
  // Modifiers go first, so that the mana and health maximums read below are free of the last
  // room's effects.
  if (attributesController_) attributesController_->ClearModifiers();
  SetInitialMana();
  if (attributesController_) {
    attributesController_->ModifyAttribute(AttributeType::HealthCurrent,
                                           GetAttributeCurrentValue(AttributeType::HealthMax));
  }
  // Registered only after state, mana and health are restored, so the service receives a unit that
  // is ready. OnReset follows last for the same reason.
  if (auto service = BoardUnits()) service->RegisterUnit(this);
  OnReset.Invoke();
}

}  // namespace Vantorel::Core::Units
