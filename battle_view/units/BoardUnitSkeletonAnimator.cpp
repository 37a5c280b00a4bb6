/*
 * Drives a unit's skeleton from battle state: single animations, the stepped attack and skill
 * sequences, skin and facing. A sequence runs as a coroutine on the unit, playing one step after
 * another and ending with Continue on the action-complete feedback. While it runs, a change of
 * PowerSpeed recalculates the durations and adjusts the step being played. Starting another
 * animation goes through StopSequence first, which ends the coroutine and the attribute
 * subscription together. The unit and the skeleton are held as Refs and tested before use, as
 * either may go before the animator.
 */
#include "battle_view/units/BoardUnitSkeletonAnimator.hpp"

#include <stdexcept>

#include "battle/attributes/AttributeType.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/SkeletonAnimationExtension.hpp"
#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/async/Async.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::View::Units {
namespace {

using Animation::SkeletonAnimationExtension;
using Core::Attributes::AttributeType;
using DataStructures::AnimationConfig;
using DataStructures::CombatActionAnimationArgs;

// One past the last step index: a sequence plays steps 0 to 3, which are preparation, action,
// recovery and idle.
constexpr int kSequenceEnded = 4;

}  // namespace

BoardUnitSkeletonAnimator::BoardUnitSkeletonAnimator(Core::Units::BoardUnit& boardUnit,
                                                     Engine::SkeletonAnimation& animatedSkeleton)
    : boardUnit_(&boardUnit), animatedSkeleton_(&animatedSkeleton) {
  // The tint is set once here, and only for the enemy team; other units keep the skeleton's own
  // colour.
  if (boardUnit.team() == Core::Units::Teams::Teams::Enemies && animatedSkeleton.skeleton()) {
    animatedSkeleton.skeleton()->color = enemyColor;
  }
  // Needs both Refs filled, which the initialiser list has done by now, because it dereferences
  // them without a check.
  SetupFeedbackSystem();
  boardUnit.OnDirectionChanged.Add(this, &BoardUnitSkeletonAnimator::SetSkeletonDirection);
}

BoardUnitSkeletonAnimator::~BoardUnitSkeletonAnimator() {
  // Done before the unit check, since the attributes controller is reached through its own weak
  // pointer and may still hold this handler.
  UnsubscribePowerSpeed();
  auto* unit = boardUnit_.Get();
  if (!unit) return;
  // The coroutine works on a plain pointer to this animator, so it has to be stopped here. The
  // action's feedback is not continued on this path.
  StopSequence(false);
  unit->OnDirectionChanged.Remove(this, &BoardUnitSkeletonAnimator::SetSkeletonDirection);
  // The runners hold the feedbacks by reference: they must not outlive this animator there.
  unit->CombatActionHitFeedbackRunner.Unsubscribe(*hitFeedback_);
  unit->CombatActionCompleteFeedbackRunner.Unsubscribe(*combatActionCompleteEventFeedback_);
  unit->DeathFeedbackRunner.Unsubscribe(*deathFeedback_);
}

void BoardUnitSkeletonAnimator::SetupFeedbackSystem() {
  Core::Units::BoardUnit& unit = *boardUnit_.Get();
  Engine::SkeletonAnimation& skeleton = *animatedSkeleton_.Get();
  // The hit feedback is tied to an event in the animation. The callback supplies a fallback time,
  // worked out from the sequence in progress when it is called and not at set-up.
  hitFeedback_ = std::make_unique<FeedbackSystem::SkeletonAnimationFeedback>(
      skeleton, unit, CombatActionHitEventAnimation, false, [this] { return HitFallbackSeconds(); });
  unit.CombatActionHitFeedbackRunner.Subscribe(*hitFeedback_);
  // This feedback has no animation event behind it; it moves on when Continue is called, at the
  // end of a sequence or when one is broken off.
  combatActionCompleteEventFeedback_ = std::make_unique<::FeedbackSystem::ManualEventFeedback>(0);
  unit.CombatActionCompleteFeedbackRunner.Subscribe(*combatActionCompleteEventFeedback_);
  deathFeedback_ = std::make_unique<FeedbackSystem::SkeletonAnimationFeedback>(
      skeleton, unit, FadeEventAnimation, false, [this] { return DeathFallbackSeconds(); });
  unit.DeathFeedbackRunner.Subscribe(*deathFeedback_);
}

float BoardUnitSkeletonAnimator::HitFallbackSeconds() const {
  auto* skeleton = animatedSkeleton_.Get();
  if (!skeleton || !currentCombatActionArgs_) return EventFallbackMarginSeconds;
  // Preparation and action are counted, recovery is not. If they take 0.2 and 0.3 seconds, the
  // result is 0.5 seconds plus the margin. Before the first sequence there are no steps to add up,
  // and the margin alone is returned.
  return SkeletonAnimationExtension::PlayedSeconds(*skeleton, currentCombatActionArgs_->preparation) +
         SkeletonAnimationExtension::PlayedSeconds(*skeleton, currentCombatActionArgs_->action) + EventFallbackMarginSeconds;
}

float BoardUnitSkeletonAnimator::DeathFallbackSeconds() const {
  auto* skeleton = animatedSkeleton_.Get();
  if (!skeleton) return EventFallbackMarginSeconds;
  return SkeletonAnimationExtension::PlayedSeconds(*skeleton, AnimationConfig(DeathAnimation, 1.0f)) +
         EventFallbackMarginSeconds;
}

void BoardUnitSkeletonAnimator::PlayLoopAnimation(const std::string& animationName) {
  // Comes before the skeleton check, so an interrupted action's feedback is continued even when
  // there is no skeleton left to play on.
  TryToStopCurrentSequence();
  if (auto* skeleton = animatedSkeleton_.Get()) SkeletonAnimationExtension::PlayLoopAnimation(*skeleton, animationName, 1.0f);
}

void BoardUnitSkeletonAnimator::PlayOneShotAnimation(const std::string& animationName) {
  TryToStopCurrentSequence();
  if (auto* skeleton = animatedSkeleton_.Get()) {
    SkeletonAnimationExtension::PlayOneShotAnimation(*skeleton, animationName, 1.0f, nullptr);
  }
}

void BoardUnitSkeletonAnimator::PlayAttackSequence() {
  PlayCombatActionSequence(AttackPreparationAnimation, AttackActionAnimation, AttackRecoveryAnimation);
}

void BoardUnitSkeletonAnimator::PlaySkillSequence() {
  PlayCombatActionSequence(SkillPreparationAnimation, SkillActionAnimation, SkillRecoveryAnimation);
}

// Replaces whatever sequence is running, takes the current PowerSpeed and the action's cast time,
// and computes the step durations from them before the coroutine starts. Without a current action,
// a default cast time is used.
void BoardUnitSkeletonAnimator::PlayCombatActionSequence(const std::string& preparationAnim, const std::string& actionAnim,
                                                         const std::string& recoveryAnim) {
  // The battle started this action's feedback already: a new sequence must not end it.
  StopSequence(false);
  Core::Units::BoardUnit* unit = boardUnit_.Get();
  if (!unit || !animatedSkeleton_.Get()) return;
  const float powerSpeed = unit->GetAttributeCurrentValue(AttributeType::PowerSpeed);
  const auto action = unit->currentAction();
  const DataStructures::CastTimeArgs castTime = action ? action->CastTime() : DataStructures::CastTimeArgs{};
  currentCombatActionArgs_ = CombatActionAnimationArgs::CalculateStepsDuration(powerSpeed, preparationAnim, actionAnim,
                                                                               recoveryAnim, IdleAnimation, castTime);
  // Remembers which controller was subscribed to, so the removal reaches that same one.
  // StopSequence above has already dropped any earlier subscription, so just one is active at a
  // time.
  subscribedAttributes_ = unit->AttributesController();
  unit->AttributesController()->OnAttributeChanged().Add(this, &BoardUnitSkeletonAnimator::HandlePowerSpeedChanged);
  powerSpeedSubscribed_ = true;
  sequenceStarted_ = true;
  std::vector<AnimationConfig> steps = currentCombatActionArgs_->Animations;
  // The routine belongs to the unit, which is why stopping it and asking whether it runs both go
  // through the unit.
  currentSequence_ = unit->StartRoutine([this, steps](Engine::CancellationToken token) {
    return BeginCombatActionSequenceController(this, steps, std::move(token));
  });
}

Engine::Task<void> BoardUnitSkeletonAnimator::BeginCombatActionSequenceController(BoardUnitSkeletonAnimator* self,
                                                                                 std::vector<AnimationConfig> animConfig,
                                                                                 Engine::CancellationToken token) {
  // Shared with the completion callback, which the skeleton may keep longer than this coroutine
  // lives; a plain local would leave that callback with a dangling reference.
  auto stepComplete = std::make_shared<bool>(false);
  self->currentCombatActionStep_ = static_cast<int>(CombatActionSteps::Preparation);
  while (self->currentCombatActionStep_ < kSequenceEnded) {
    auto* skeleton = self->animatedSkeleton_.Get();
    // A skeleton lost between steps ends the routine here, without reaching OnSequenceComplete.
    if (!skeleton) co_return;
    const AnimationConfig& step = animConfig[static_cast<size_t>(self->currentCombatActionStep_)];
    const bool played =
        SkeletonAnimationExtension::PlayOneShotAnimation(*skeleton, step, [stepComplete] { *stepComplete = true; });
    // Waits frame by frame until the callback sets the flag. When the animation could not be
    // played, no callback is to be expected, so the step is skipped at once instead of waiting for
    // it.
    while (played && !*stepComplete) {
      auto frame = Engine::Async::NextFrame(token);
      co_await frame;
    }
    *stepComplete = false;
    // Step 3 raises the counter to 4, which ends the loop and also tells HandlePowerSpeedChanged
    // that there is no step left to adjust.
    ++self->currentCombatActionStep_;
  }
  self->OnSequenceComplete();
}

// The normal end of a sequence: PowerSpeed is no longer followed, and whatever waits on the
// action's completion can go on.
void BoardUnitSkeletonAnimator::OnSequenceComplete() {
  UnsubscribePowerSpeed();
  if (!combatActionCompleteEventFeedback_) {
    const std::string name = boardUnit_.Get() ? boardUnit_.Get()->gameObject().name() : std::string();
    throw std::logic_error("Feedback system actionEndEventFeedback not correctly setup for " + name + "!");
  }
  combatActionCompleteEventFeedback_->Continue();
}

bool BoardUnitSkeletonAnimator::IsSequenceRunning() const {
  auto* unit = boardUnit_.Get();
  // sequenceStarted_ stays set after the first sequence, so it just shows that currentSequence_
  // was ever assigned; the unit decides whether the routine is still running.
  return unit && sequenceStarted_ && unit->IsRoutineRunning(currentSequence_);
}

void BoardUnitSkeletonAnimator::TryToStopCurrentSequence() { StopSequence(true); }

void BoardUnitSkeletonAnimator::StopSequence(bool endActionFeedback) {
  if (!sequenceStarted_) return;
  // Has to be read before StopRoutine, after which the routine no longer counts as running. A
  // sequence that finished by itself has already continued the feedback, and this keeps it from
  // being continued a second time.
  const bool wasRunning = IsSequenceRunning();
  UnsubscribePowerSpeed();
  if (auto* unit = boardUnit_.Get()) unit->StopRoutine(currentSequence_);
  if (wasRunning && endActionFeedback) combatActionCompleteEventFeedback_->Continue();
}

// Can be called repeatedly: the flag makes later calls return early, and an attributes controller
// that is gone is skipped.
void BoardUnitSkeletonAnimator::UnsubscribePowerSpeed() {
  if (!powerSpeedSubscribed_) return;
  powerSpeedSubscribed_ = false;
  if (auto attributes = subscribedAttributes_.lock()) {
    attributes->OnAttributeChanged().Remove(this, &BoardUnitSkeletonAnimator::HandlePowerSpeedChanged);
  }
}

// Called for every attribute, so others are filtered out first. The new durations are stored even
// when the last step is over, but the time scale is touched only while a step is in progress: at
// step 1, the action's new duration sets the speed.
void BoardUnitSkeletonAnimator::HandlePowerSpeedChanged(const Core::Attributes::AttributeChangeResult& result) {
  if (result.AttributeType != AttributeType::PowerSpeed || !currentCombatActionArgs_) return;
  currentCombatActionArgs_ = CombatActionAnimationArgs::UpdateStepsDuration(result.CurrentValue, *currentCombatActionArgs_);
  if (currentCombatActionStep_ >= kSequenceEnded) return;
  auto* skeleton = animatedSkeleton_.Get();
  if (!skeleton) return;
  const float duration = currentCombatActionArgs_->Animations[static_cast<size_t>(currentCombatActionStep_)].duration;
  SkeletonAnimationExtension::UpdateTimeScale(*skeleton, duration);
}

void BoardUnitSkeletonAnimator::SetSkinByTier(int tier) { SetSkin(Engine::Format(UnitTierFormat, tier)); }

void BoardUnitSkeletonAnimator::SetSkin(const std::string& skinName) {
  auto* skeleton = animatedSkeleton_.Get();
  if (!skeleton || !skeleton->skeleton()) return;
  skeleton->skeleton()->SetSkin(skinName);
  // The slots return to the set-up pose so that they show the new skin's attachments, and Apply
  // then lays the current animation over them again.
  skeleton->skeleton()->SetSlotsToSetupPose();
  skeleton->state()->Apply(*skeleton->skeleton());
}

void BoardUnitSkeletonAnimator::SetSkeletonDirection(Core::Units::UnitDirection direction) {
  // A direction of 0 would give scaleX 0 and flatten the skeleton, so the previous facing is kept.
  // Other values are used as the scale directly: -1 mirrors the skeleton, 1 does not.
  if (static_cast<int>(direction) == 0) return;
  auto* skeleton = animatedSkeleton_.Get();
  if (!skeleton || !skeleton->skeleton()) return;
  skeleton->skeleton()->scaleX = static_cast<float>(direction);
  // Back to the set-up pose, then the animation that stands on track 0 poses it again where it
  // is: restarting it would cut a step of a running sequence.
  skeleton->skeleton()->SetBonesToSetupPose();
  skeleton->state()->Apply(*skeleton->skeleton());
}

}  // namespace Vantorel::View::Units
