#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/ILogger.hpp"
#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/attributes/ICompoundAttributeController.hpp"
#include "battle/attributes/IHasAttributes.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/effects/IEffectTarget.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/units/BoardUnitMovementStrategy.hpp"
#include "battle/units/BoardUnitSpawnOrigin.hpp"
#include "battle/units/CombatActionController.hpp"
#include "battle/units/UnitDirection.hpp"
#include "battle/units/UnitStates.hpp"
#include "battle/units/ai/IAI.hpp"
#include "battle/units/ai/IAIActor.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/events/Event.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace Vantorel {
class GraphContainer;
class UnitCard;
class UnitCardConfig;
class UnitCardProgression;
}  // namespace Vantorel

namespace Vantorel::Core::Units {

class BoardUnitEffectsController;

// One unit on the board, made from the board-unit template, set up from a unit card and
// registered by team in the board-units service. It has no per-frame logic: it reacts to the
// game states (the fight starts its AI and mana loop; the end of a room stops the AI and sets
// Victory), to attribute changes (damage, healing, death) and to calls from its AI, abilities
// and effects; the views watch its events and hold its waits through the four feedback runners.
//
// Designer fields on the template:
//   {"$type": "BoardUnit", "agent": {"$id": n}, "hitCheckSphereCollider": {"$id": m},
//    "hasChaseTimeout": true, "secondsToTimeoutChase": 2, "aiBehaviour": {"$type": "<an IAI type>"},
//    "behaviour": {"$ref": "<address of a behaviour-graph asset>"}}
// The AI is made fresh for every unit from the registered type the template names. A unit made
// without one never acts; entering a fight then logs an error.
class BoardUnit final : public Entities::Entity,
                        public AI::IAIActor,
                        public Effects::IEffectTarget,
                        public Attributes::IHasAttributes {
 public:
  using GameStates = GameStatesService<GameStateNames>;

  // Milliseconds of game time between two gains of the mana loop.
  static constexpr int ManaRegenIntervalMilliseconds = 100;
  // Seconds of game time a unit may stay stunned, or idle in a fight, before the failsafe acts.
  static constexpr float UnitLockFailsafeSeconds = 2.0f;

  BoardUnit();
  ~BoardUnit() override;

  Engine::Event<UnitStates> OnStateChange;
  // (the unit's name, the text of the AI's behaviour node)
  Engine::Event<const std::string&, const std::string&> OnAIBehaviourDescriptionChange;
  Engine::Event<UnitDirection> OnDirectionChanged;
  Engine::Event<const std::shared_ptr<CombatActions::CombatAction>&> OnBasicCastAction;
  Engine::Event<const std::shared_ptr<CombatActions::CombatAction>&> OnBasicExecutionAction;
  Engine::Event<const std::shared_ptr<CombatActions::CombatAction>&> OnSkillCastAction;
  Engine::Event<const std::shared_ptr<CombatActions::CombatAction>&> OnSkillExecutionAction;
  Engine::Event<> OnEffectHit;
  Engine::Event<> OnDeath;
  Engine::Event<> OnSummon;
  Engine::Event<> OnMerge;
  Engine::Event<> OnReset;
  Engine::Event<> OnManaFulfilled;
  Engine::Event<> OnManaSpent;
  Engine::Event<> OnSpecialMovementBegin;
  Engine::Event<> OnSpecialMovementEnd;
  // Health went down (a negative change) or up (a positive change).
  Engine::Event<float> OnDamaged;
  Engine::Event<float> OnHealed;

  // The views add their feedbacks here; the unit waits for them: after set-up, at the hit frame
  // of an action, at the end of an action and at death. Without feedbacks they end at once.
  FeedbackSystem::FeedbackRunner ViewSetupFeedbackRunner;
  FeedbackSystem::FeedbackRunner CombatActionHitFeedbackRunner;
  FeedbackSystem::FeedbackRunner CombatActionCompleteFeedbackRunner;
  FeedbackSystem::FeedbackRunner DeathFeedbackRunner;

  // Set-up from a card, once, by the board-units service right after the unit was made.
  Engine::Task<void> Setup(std::shared_ptr<UnitCard> unitCard, std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                           int tier, Teams::Teams team, BoardUnitSpawnOrigin origin, Engine::OwnedByThis = {});

  // --- Accessors ---
  // 0 until set-up ends.
  UnitStates CurrentState() const { return currentState_; }
  const std::shared_ptr<Vantorel::UnitCardConfig>& UnitCardConfig() const { return unitCardConfig_; }
  const std::shared_ptr<Vantorel::UnitCardProgression>& UnitCardProgression() const { return unitCardProgression_; }
  DataStructures::MultiBaseInt Tier() const { return tier_; }
  // Completes when set-up has applied the configuration.
  Engine::Task<bool> ConfigSetupCompleteTask() const { return configSetupCompleteTaskSource_.GetTask(); }
  std::shared_ptr<Attributes::IAttributesController> AttributesController() const override { return attributesController_; }
  // Inactive for a unit without an AI.
  ::Vantorel::Core::Units::AI::AIState AIState() const;
  std::string AICurrentProcess() const;
  AI::IAI* AIBehaviour() const { return aiBehaviour_.get(); }
  BoardUnitEffectsController& EffectsController() const { return *effectsController_; }
  const std::shared_ptr<CombatActions::CombatActionController>& GetCombatActionController() const {
    return combatActionController_;
  }
  const std::shared_ptr<Attributes::ICompoundAttributeController>& ManaController() const { return manaController_; }
  // The behaviour graph set on the template, which the AI runs; may be null.
  std::shared_ptr<const GraphContainer> BehaviourGraphContainer() const { return behaviour_; }
  Engine::NavMeshAgent* Agent() const { return agent_.Get(); }
  bool HasChaseTimeout() const { return hasChaseTimeout_; }
  float SecondsToTimeoutChase() const { return secondsToTimeoutChase_; }
  float HitCheckRadius() const;
  bool HitColliderEquals(const Engine::SphereCollider* collider) const;
  Engine::Transform* CachedTransform() const;
  UnitDirection CurrentDirection() const { return currentDirection_; }
  float GetAttributeCurrentValue(Attributes::AttributeType attributeType) const;
  bool HasManaBasedAction() const;
  bool ShouldForgetLastTargetWithCurrentAction() const;
  // The same unit: the same engine instance.
  bool Equals(const BoardUnit* other) const;

  // --- Entity ---
  bool IsValidTarget() const override { return isValidTarget_; }
  // Setting false first makes every enemy whose AI targets this unit forget it.
  void SetIsValidTarget(bool value) override;
  bool IsAlive() const override { return isAlive_; }
  void SetIsAlive(bool value) override { isAlive_ = value; }
  Teams::Teams team() const override { return team_; }
  void SetTeam(Teams::Teams value) override { team_ = value; }
  std::shared_ptr<CombatActions::CombatAction> currentAction() const override;
  Engine::Vector2 GetLogicPosition() const override;
  float GetNavigationColliderRadius() const override;
  float GetHitColliderRadius() const override { return HitCheckRadius(); }
  std::vector<std::shared_ptr<CombatActions::ICombatAction>> GetPossibleActions() const override;
  // Leaves the registry, drops every subscriber but the AI description's, then the base
  // destruction. Nothing once the object is gone.
  void DestroyEntity() override;

  // --- IAIActor ---
  Engine::Vector2 TileCenterPosition() const override { return tileCenterPosition_; }
  bool CanExecuteCurrentAction() const override;
  // False when the target is gone or invalid or the action cannot be used now; otherwise mana,
  // facing and the action sequence (cast, hit frame, strike, end), then true.
  Engine::Task<bool> TryExecuteCurrentAction(Engine::Ref<BoardUnit> target) override;
  void ResetCombatActionOrder() override;
  std::shared_ptr<CombatActions::CombatAction> ChangeCurrentCombatActionToNext() override;

  // --- IEffectTarget ---
  void HasBeenAffectedBy(Entities::Entity* actor, Effects::Effect& effect) override;

  // --- Facing and movement ---
  void SetDirection(const AI::ITarget& target);
  // Faces the target, then walks (the AI starting a chase).
  void SetDuringMovementData(const AI::ITarget& target);
  // Idle (the AI ending a chase).
  void StopMovement();
  // The agent heads for the point and the unit stands there at once.
  void SetPosition(Engine::Vector2 worldPosition);
  // Walks to the point outside the fight (the grid), at the override speed when one is given;
  // ignored, with a warning, while the AI is active.
  void NonAiTryMoveTo(Engine::Vector2 worldPosition, std::optional<float> movementSpeedOverride = std::nullopt);
  void NonAiForceInstantPosition(Engine::Vector2 worldPosition);
  // Stops a walk outside the fight, giving the agent back its avoidance and speed.
  void StopNonAiMovementRoutine();

  // --- Fight ---
  // Pauses the AI; unless activeFeedback (a movement the unit makes itself), state Stun.
  void PauseAI(bool activeFeedback) override;
  // State Idle, then the AI goes on.
  void UnpauseAI() override;
  // False when the unit is not a valid target (already being moved, or dead); else the unit
  // is untargetable and paused while the strategy moves it, then true.
  Engine::Task<bool> ForceMovementBehaviour(std::shared_ptr<BoardUnitMovementStrategy> strategy, bool isSelfInflicted);
  void FillMana();
  // Back for the next room: active, alive, on its tile, Idle (even out of Defeat), AI stopped,
  // first action, no modifiers, initial mana, full health, registered again.
  void ResetUnit();

  // "'" + actor + "' → '" + target + "': " + message + " '" + description + "'" at level Log.
  static void LogBoardUnitAction(const std::string& gameLogTag, const std::string& actorName,
                                 const std::string& targetName, const std::string& message,
                                 const std::string& actionDescription);
  // Whether such a line under the tag would be written: callers skip building the names and
  // descriptions of a line that would be dropped.
  static bool WillLogBoardUnitAction(const std::string& gameLogTag);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class FailsafeResolver { UnpauseAI, HardResetAI };

  // Set-up and lifecycle.
  static Engine::Task<void> AwaitServices(Engine::OwnerRef<BoardUnit> self);
  Engine::Task<void> InnerSetup(std::shared_ptr<UnitCard> unitCard, Engine::OwnedByThis = {});
  std::string SceneObjectName() const;
  void OnAIBehaviourNodeChange(BehaviorNode* node);
  // The logger fetched once the services were ready, or the battle's logger before that.
  std::shared_ptr<BrannicGames::ILogger> Logger() const;

  // States.
  void SetCurrentState(UnitStates state);
  void ForceCurrentState(UnitStates state);
  void StartFailsafe(UnitStates checkState, FailsafeResolver resolver);
  void StopFailsafe();
  static Engine::Task<void> UnitLockFailsafe(Engine::OwnerRef<BoardUnit> self, UnitStates checkState,
                                             FailsafeResolver resolver, Engine::CancellationToken token);
  void SetDirection(Engine::Vector2 point);
  static Engine::Task<void> NonAiMovement(Engine::OwnerRef<BoardUnit> self, Engine::CancellationToken token);

  // Fight.
  void OnGameStateChanged(GameStateNames state, const std::shared_ptr<IGameState>& gameState);
  bool IsGameStateCombat() const;
  void SetupAIForCombat();
  void HardResetAI();
  void SetInitialMana();
  void GainMana(int32_t percentage);
  void SpendManaFor(const CombatActions::CombatAction& action);
  static Engine::Task<void> ManaLoop(Engine::OwnerRef<BoardUnit> self);
  static Engine::Task<void> RunCombatAction(Engine::OwnerRef<BoardUnit> self, std::shared_ptr<CombatActions::CombatAction> action,
                                            Engine::Ref<BoardUnit> target);
  static Engine::Task<bool> ForcedMovement(Engine::OwnerRef<BoardUnit> self, std::shared_ptr<BoardUnitMovementStrategy> strategy,
                                           bool isSelfInflicted);
  void OnAttributeChanged(const Attributes::AttributeChangeResult& result);
  static Engine::Task<void> Die(Engine::OwnerRef<BoardUnit> self);
  void RemoveAsTargetOfEnemies();
  void ClearEvents();
  void UnsubscribeAll();

  UnitStates currentState_ = static_cast<UnitStates>(0);
  Engine::RoutineHandle unitLockFailsafeRoutine_;
  std::shared_ptr<Vantorel::UnitCardConfig> unitCardConfig_;
  std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression_;
  DataStructures::MultiBaseInt tier_;
  Engine::TaskCompletionSource<bool> configSetupCompleteTaskSource_;
  std::shared_ptr<Attributes::IAttributesController> attributesController_;
  std::shared_ptr<Attributes::ICompoundAttributeController> manaController_;
  std::shared_ptr<BoardUnitEffectsController> effectsController_;
  std::shared_ptr<const GraphContainer> behaviour_;
  std::shared_ptr<AI::IAI> aiBehaviour_;
  std::shared_ptr<CombatActions::CombatActionController> combatActionController_;
  Engine::Ref<Engine::SphereCollider> hitCheckSphereCollider_;
  Engine::Ref<Engine::NavMeshAgent> agent_;
  bool hasChaseTimeout_ = false;
  float secondsToTimeoutChase_ = 2.0f;
  Engine::RoutineHandle nonAiMovementRoutine_;
  float nonAiRememberedSpeed_ = 0.0f;
  Engine::Vector2 tileCenterPosition_;
  mutable Engine::Ref<Engine::Transform> cachedTransform_;
  UnitDirection currentDirection_ = static_cast<UnitDirection>(0);
  bool isAlive_ = false;
  Teams::Teams team_ = Teams::Teams::Neutral;
  bool isValidTarget_ = true;
  std::shared_ptr<BrannicGames::ILogger> logger_;
  std::shared_ptr<GameStates> gameStatesService_;
};

}  // namespace Vantorel::Core::Units
