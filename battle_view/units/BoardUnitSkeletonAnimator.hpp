#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/data_structures/AnimationConfig.hpp"
#include "app_core/data_structures/CombatActionAnimationArgs.hpp"
#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/units/UnitDirection.hpp"
#include "battle_view/units/SkeletonAnimationFeedback.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/math/Color.hpp"

namespace Engine {
class SkeletonAnimation;
}
namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::View::Units {

// Drives one board unit's skeleton for the battle: the enemy tint, the tier's skin, facing,
// loops and one-shots, and the timed four-step sequence of an attack or a skill, whose steps
// add up to the time between two uses of the action at the unit's power speed. It adds to the
// unit's runners the three feedbacks the battle waits on: the hit of an action ("Hit"), the
// end of an action, and death ("Death").
//
// A sequence cut short by another state (stun, death, victory) still ends the action's
// feedback, so the battle is not left waiting on an animation that will never finish; the
// "Hit" and "Death" feedbacks end after their animation's time plus EventFallbackMarginSeconds
// when the content never fires the event, with a warning.
class BoardUnitSkeletonAnimator {
 public:
  static constexpr const char* IdleAnimation = "Idle";
  static constexpr const char* WalkAnimation = "Walk";
  static constexpr const char* AttackPreparationAnimation = "Attack/Warmup";
  static constexpr const char* AttackActionAnimation = "Attack/Attack";
  static constexpr const char* AttackRecoveryAnimation = "Attack/Recover";
  static constexpr const char* SkillPreparationAnimation = "Skill/Warmup";
  static constexpr const char* SkillActionAnimation = "Skill/Skill";
  static constexpr const char* SkillRecoveryAnimation = "Skill/Recover";
  static constexpr const char* DeathAnimation = "Death";
  static constexpr const char* StunAnimation = "Stun";
  static constexpr const char* MergeAnimation = "Merge";
  static constexpr const char* VictoryAnimation = "Victory";
  static constexpr const char* CombatActionHitEventAnimation = "Hit";
  static constexpr const char* FadeEventAnimation = "Death";
  static constexpr const char* UnitTierFormat = "T{0}";
  static constexpr float EventFallbackMarginSeconds = 0.5f;
  static constexpr Engine::Color enemyColor{1.0f, 198.0f / 255.0f, 198.0f / 255.0f, 1.0f};

  enum class CombatActionSteps : int { Preparation = 0, Action = 1, Recovery = 2, IdleFillUp = 3 };

  BoardUnitSkeletonAnimator(Core::Units::BoardUnit& boardUnit, Engine::SkeletonAnimation& animatedSkeleton);
  ~BoardUnitSkeletonAnimator();
  BoardUnitSkeletonAnimator(const BoardUnitSkeletonAnimator&) = delete;
  BoardUnitSkeletonAnimator& operator=(const BoardUnitSkeletonAnimator&) = delete;

  void PlayLoopAnimation(const std::string& animationName);
  void PlayOneShotAnimation(const std::string& animationName);
  void PlayAttackSequence();
  void PlaySkillSequence();
  void PlayCombatActionSequence(const std::string& preparationAnim, const std::string& actionAnim,
                                const std::string& recoveryAnim);
  // Stops a running sequence; its completion callback never runs, but the action's feedback
  // is ended.
  void TryToStopCurrentSequence();
  void SetSkinByTier(int tier);
  void SetSkin(const std::string& skinName);
  void SetSkeletonDirection(Core::Units::UnitDirection direction);
  void HandlePowerSpeedChanged(const Core::Attributes::AttributeChangeResult& result);

  // 4 once the last step has ended.
  int currentCombatActionStep() const { return currentCombatActionStep_; }
  const std::shared_ptr<DataStructures::CombatActionAnimationArgs>& currentCombatActionArgs() const {
    return currentCombatActionArgs_;
  }
  bool IsSequenceRunning() const;

 private:
  void SetupFeedbackSystem();
  void StopSequence(bool endActionFeedback);
  void UnsubscribePowerSpeed();
  void OnSequenceComplete();
  float HitFallbackSeconds() const;
  float DeathFallbackSeconds() const;
  static Engine::Task<void> BeginCombatActionSequenceController(BoardUnitSkeletonAnimator* self,
                                                                std::vector<DataStructures::AnimationConfig> animConfig,
                                                                Engine::CancellationToken token);

  Engine::Ref<Core::Units::BoardUnit> boardUnit_;
  Engine::Ref<Engine::SkeletonAnimation> animatedSkeleton_;
  std::unique_ptr<::FeedbackSystem::ManualEventFeedback> combatActionCompleteEventFeedback_;
  std::unique_ptr<FeedbackSystem::SkeletonAnimationFeedback> hitFeedback_;
  std::unique_ptr<FeedbackSystem::SkeletonAnimationFeedback> deathFeedback_;
  Engine::RoutineHandle currentSequence_;
  bool sequenceStarted_ = false;
  bool powerSpeedSubscribed_ = false;
  // Held apart from the unit: the attributes may outlive it.
  std::weak_ptr<Core::Attributes::IAttributesController> subscribedAttributes_;
  std::shared_ptr<DataStructures::CombatActionAnimationArgs> currentCombatActionArgs_;
  int currentCombatActionStep_ = 4;
};

}  // namespace Vantorel::View::Units
