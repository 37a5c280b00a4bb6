/*
 * Runs one unit on the battle board: set-up, states, facing, targeting and the walks the AI does
 * not steer. Awake waits for the game services, while Setup builds the attribute table and, from
 * it, mana and combat actions; before that, attribute and action queries give defaults.
 * SetCurrentState tells listeners and times a failsafe that frees a unit left too long in Stun, or
 * in Idle during combat. Coroutines hold a reference to the unit and fetch it again after a wait,
 * because it may have been destroyed meanwhile.
 */
#include "battle/units/BoardUnit.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/attributes/CompoundModifiableValueController.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/graph/BehaviorNode.hpp"
#include "battle/graph/GraphContainer.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/teams/TeamsUtils.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Units {

using Attributes::AttributeType;
using BrannicGames::GameLogTags;
using Entities::EntityExtension;
using ServiceLocator::GameServices;

BoardUnit::BoardUnit() = default;
BoardUnit::~BoardUnit() = default;

void BoardUnit::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("agent", agent_);
  fields.Read("hitCheckSphereCollider", hitCheckSphereCollider_);
  fields.Read("hasChaseTimeout", hasChaseTimeout_);
  fields.Read("secondsToTimeoutChase", secondsToTimeoutChase_);
  fields.Read("aiBehaviour", aiBehaviour_);
  // Any content asset that is a behaviour graph will do: the graph format is the AI's business.
  std::shared_ptr<Engine::Asset> graph;
  if (fields.Read("behaviour", graph)) {
    behaviour_ = std::dynamic_pointer_cast<const GraphContainer>(graph);
    // An empty field is accepted and leaves the unit without a graph; an asset of another kind is
    // reported under the field's own name.
    if (graph && !behaviour_) fields.Scope("behaviour").Fail("the asset '" + graph->path() + "' is not a behaviour graph");
  }
}

void BoardUnit::Awake() {
  // With an agent, its transform is the one that moves, and it may belong to another object than
  // this component; positions are read from it and written to it.
  cachedTransform_ = agent_ ? &agent_->transform() : &transform();
  if (agent_) agent_->Stop();
  AwaitServices(Engine::Ref<BoardUnit>(this)).Forget();
}

// Until the services are ready logger_ stays empty and Logger() falls back to BattleLogger(). The
// listener added here is removed by UnsubscribeAll with the same object and method.
Engine::Task<void> BoardUnit::AwaitServices(Engine::OwnerRef<BoardUnit> self) {
  auto initialized = GameServices::InitializationTask();
  co_await initialized;
  BoardUnit* unit = self.Get();
  unit->logger_ = GameServices::GetService<BrannicGames::ILogger>();
  if (unit->aiBehaviour_) unit->aiBehaviour_->OnAIBehaviourNodeChange().Add(unit, &BoardUnit::OnAIBehaviourNodeChange);
}

void BoardUnit::OnDestroy() {
  UnsubscribeAll();
  // The feedbacks belong to the unit's views, which are torn down with it (a scene unloading in
  // the middle of a death animation): a run still waiting must not touch them afterwards.
  ViewSetupFeedbackRunner.Clear();
  CombatActionHitFeedbackRunner.Clear();
  CombatActionCompleteFeedbackRunner.Clear();
  DeathFeedbackRunner.Clear();
}

// Each source is tested because the unit may be destroyed before Setup has run or before its views
// are ready, when some of them were not yet set.
void BoardUnit::UnsubscribeAll() {
  if (gameStatesService_) gameStatesService_->OnStateChanged.Remove(this, &BoardUnit::OnGameStateChanged);
  if (aiBehaviour_) aiBehaviour_->OnAIBehaviourNodeChange().Remove(this, &BoardUnit::OnAIBehaviourNodeChange);
  if (attributesController_) attributesController_->OnAttributeChanged().Remove(this, &BoardUnit::OnAttributeChanged);
}

std::shared_ptr<BrannicGames::ILogger> BoardUnit::Logger() const { return logger_ ? logger_ : BattleLogger(); }

// --- Set-up ---

Engine::Task<void> BoardUnit::Setup(std::shared_ptr<UnitCard> unitCard,
                                    std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression, int tier,
                                    Teams::Teams team, BoardUnitSpawnOrigin origin, Engine::OwnedByThis) {
  Engine::Ref<BoardUnit> self(this);
  // Both arguments are checked before any field is written, so a refused call leaves the unit as
  // it was.
  if (!unitCard) throw std::invalid_argument("BoardUnit::Setup needs a unit card");
  if (!unitCardProgression) throw std::invalid_argument("BoardUnit::Setup needs a card progression");
  isAlive_ = true;
  unitCardConfig_ = unitCard->CardConfig();
  unitCardProgression_ = std::move(unitCardProgression);
  // A negative tier counts as 0.
  tier_ = DataStructures::MultiBaseInt(std::max(tier, 0));
  team_ = team;
  // The place where the unit stands now becomes its tile centre, so it must be positioned before
  // Setup is called.
  const Engine::Vector3 position = CachedTransform()->position();
  tileCenterPosition_ = {position.x, position.y};

  auto inner = InnerSetup(std::move(unitCard));
  co_await inner;
  BoardUnit* unit = self.Get();
  // Raised only after InnerSetup has finished, view feedbacks included, so listeners find
  // attributes, mana and actions in place. Any other origin raises neither event.
  if (origin == BoardUnitSpawnOrigin::Summon) {
    unit->OnSummon.Invoke();
  } else if (origin == BoardUnitSpawnOrigin::Merge) {
    unit->OnMerge.Invoke();
  }
  unit->SetCurrentState(UnitStates::Idle);
}

// The order matters: the attribute table comes first because move speed, mana and the actions are
// all built on it. The view feedbacks run last, once the unit has its data.
Engine::Task<void> BoardUnit::InnerSetup(std::shared_ptr<UnitCard> unitCard, Engine::OwnedByThis) {
  Engine::Ref<BoardUnit> self(this);
  attributesController_ = unitCardProgression_->GetProgressionAttributesController(*unitCardConfig_, tier_);
  if (!attributesController_) throw std::runtime_error("The card progression of '" + unitCardConfig_->ID() + "' gave no attribute table");
  attributesController_->OnAttributeChanged().Add(this, &BoardUnit::OnAttributeChanged);
  effectsController_ = std::make_shared<BoardUnitEffectsController>();
  if (agent_) agent_->SetSpeed(GetAttributeCurrentValue(AttributeType::MoveSpeed));
  // The combat actions share this controller, which works on ManaCurrent in the unit's own
  // attribute table.
  manaController_ =
      std::make_shared<Attributes::CompoundModifiableValueController>(AttributeType::ManaCurrent, attributesController_);
  combatActionController_ =
      std::make_shared<CombatActions::CombatActionController>(unitCard->GetCombatActions(tier_), manaController_);
  // After the actions: only a unit with an action that needs mana has mana to start with.
  SetInitialMana();
  gameObject().SetName(SceneObjectName());
  // Completed before the view feedbacks start, so code waiting for the unit's data does not also
  // wait for its visuals.
  configSetupCompleteTaskSource_.SetResult(true);

  auto views = ViewSetupFeedbackRunner.RunFeedbacks();
  co_await views;
  BoardUnit* unit = self.Get();
  // Listening starts only after the views are set up, so game-state changes during their feedbacks
  // do not reach this unit through the event.
  unit->gameStatesService_ = GameServices::GetService<GameStates>();
  if (unit->gameStatesService_) {
    unit->gameStatesService_->OnStateChanged.Add(unit, &BoardUnit::OnGameStateChanged);
  } else {
    unit->Logger()->LogError(GameLogTags::BOARDUNIT, "'" + unit->gameObject().name() +
                                                        "' found no game-state service and will not answer the game states");
  }
}

// The first letter of the side opens the name: Player gives "[P]", Enemies "[E]" and Neutral
// "[N]". The instance id at the end tells apart units of the same card and tier.
std::string BoardUnit::SceneObjectName() const {
  const std::string teamName = Engine::EnumToString(team_);
  return Engine::Format("[{0}] {1}({2})-T{3}-{4} (id:{5})", teamName.substr(0, 1), unitCardConfig_->Name(),
                        unitCardConfig_->ID(), tier_.ToString(), unitCardProgression_->ToString(),
                        gameObject().GetInstanceID());
}

void BoardUnit::OnAIBehaviourNodeChange(BehaviorNode* node) {
  // Nodes change many times a frame; the texts are made only for a view that shows them.
  if (!OnAIBehaviourDescriptionChange.HasSubscribers()) return;
  OnAIBehaviourDescriptionChange.Invoke(EntityExtension::GetName(this),
                                        node ? node->ToString() : "=== RESETTING TREE (null BehaviourNode) ===");
}

// --- Accessors ---

AI::AIState BoardUnit::AIState() const { return aiBehaviour_ ? aiBehaviour_->AIState() : AI::AIState::Inactive; }

std::string BoardUnit::AICurrentProcess() const {
  return aiBehaviour_ ? aiBehaviour_->AICurrentProcess() : "Not Running";
}

float BoardUnit::HitCheckRadius() const { return hitCheckSphereCollider_ ? hitCheckSphereCollider_->radius() : 0.0f; }

// Compares instance ids. A missing collider on either side gives false, so a unit without one
// matches nothing, not even null.
bool BoardUnit::HitColliderEquals(const Engine::SphereCollider* collider) const {
  const Engine::SphereCollider* own = hitCheckSphereCollider_.Get();
  return collider && own && collider->GetInstanceID() == own->GetInstanceID();
}

Engine::Transform* BoardUnit::CachedTransform() const {
  // Awake normally fills this; the test serves callers that come before it.
  if (!cachedTransform_) cachedTransform_ = agent_ ? &agent_->transform() : &transform();
  return cachedTransform_.Get();
}

Engine::Vector2 BoardUnit::GetLogicPosition() const {
  const Engine::Vector3 position = CachedTransform()->position();
  return {position.x, position.y};
}

float BoardUnit::GetNavigationColliderRadius() const { return agent_ ? agent_->radius() : 0.0f; }

std::shared_ptr<CombatActions::CombatAction> BoardUnit::currentAction() const {
  // A unit without combat actions has no current one: its behaviour finds nothing to do.
  return combatActionController_ && combatActionController_->HasCombatActions() ? combatActionController_->currentAction()
                                                                                : nullptr;
}

// Copied one by one because a vector of CombatAction pointers does not convert to a vector of
// interface pointers. The list is empty before set-up.
std::vector<std::shared_ptr<CombatActions::ICombatAction>> BoardUnit::GetPossibleActions() const {
  std::vector<std::shared_ptr<CombatActions::ICombatAction>> actions;
  if (!combatActionController_) return actions;
  for (auto& action : combatActionController_->GetAllPossibleActions()) actions.push_back(action);
  return actions;
}

float BoardUnit::GetAttributeCurrentValue(AttributeType attributeType) const {
  return attributesController_ ? attributesController_->GetAttributeValue(attributeType) : Attributes::AttributeMinValue;
}

// Looks at every possible action, not just the current one; a unit with no actions gives false.
bool BoardUnit::HasManaBasedAction() const {
  if (!combatActionController_) return false;
  const auto actions = combatActionController_->GetAllPossibleActions();
  return std::any_of(actions.begin(), actions.end(), [](const auto& action) { return action->RequiresMana(); });
}

bool BoardUnit::ShouldForgetLastTargetWithCurrentAction() const {
  return combatActionController_ && combatActionController_->ShouldForgetLastTargetWithCurrentAction();
}

void BoardUnit::ResetCombatActionOrder() {
  if (combatActionController_) combatActionController_->ResetCombatActionOrder();
}

std::shared_ptr<CombatActions::CombatAction> BoardUnit::ChangeCurrentCombatActionToNext() {
  return combatActionController_ ? combatActionController_->ChangeCurrentCombatActionToNext() : nullptr;
}

// Identity is the instance id, so two units of the same card and tier differ, and null equals no
// unit.
bool BoardUnit::Equals(const BoardUnit* other) const { return other && other->GetInstanceID() == GetInstanceID(); }

void BoardUnit::SetIsValidTarget(bool value) {
  // Enemies drop the unit before the flag changes. Setting the flag back to true does not give
  // them their old target again.
  if (!value) RemoveAsTargetOfEnemies();
  isValidTarget_ = value;
}

void BoardUnit::RemoveAsTargetOfEnemies() {
  auto service = GameServices::GetService<IBoardUnitsService>();
  if (!service) return;
  const auto enemyTeam = Teams::TeamsUtils::GetRelativeTeam(team_, Teams::RelativeTeams::OtherTeam);
  for (BoardUnit* enemy : service->GetTeamUnits(enemyTeam, nullptr, false)) {
    // Only enemies aiming at this very unit forget their target; the others keep theirs.
    if (enemy->aiBehaviour_ && enemy->aiBehaviour_->currentTarget() == this) enemy->aiBehaviour_->ForgetLastTarget();
  }
}

// --- States ---

void BoardUnit::SetCurrentState(UnitStates state) {
  // Defeat is final here: only ForceCurrentState can leave it. Setting the state the unit already
  // has raises no event and does not restart the failsafe clock.
  if (state == currentState_ || currentState_ == UnitStates::Defeat) return;
  currentState_ = state;
  OnStateChange.Invoke(state);
  // The old state's timer must end before a new one starts, as there is one handle for both. Going
  // from Stun to Idle in combat, for example, ends the stun timer and starts an idle one.
  StopFailsafe();
  if (state == UnitStates::Stun) {
    StartFailsafe(UnitStates::Stun, FailsafeResolver::UnpauseAI);
  } else if (state == UnitStates::Idle && IsGameStateCombat()) {
    StartFailsafe(UnitStates::Idle, FailsafeResolver::HardResetAI);
  }
}

// Skips both guards of SetCurrentState, so it can leave Defeat and raises the event even for the
// same state. It starts and stops no failsafe; one already running does nothing at its end if the
// state is no longer the one it watches.
void BoardUnit::ForceCurrentState(UnitStates state) {
  currentState_ = state;
  OnStateChange.Invoke(state);
}

void BoardUnit::StartFailsafe(UnitStates checkState, FailsafeResolver resolver) {
  // A destroyed unit or one on an inactive object starts no timer.
  if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
  unitLockFailsafeRoutine_ = StartRoutine([this, checkState, resolver](Engine::CancellationToken token) {
    return UnitLockFailsafe(Engine::Ref<BoardUnit>(this), checkState, resolver, std::move(token));
  });
}

void BoardUnit::StopFailsafe() {
  if (!unitLockFailsafeRoutine_) return;
  StopRoutine(unitLockFailsafeRoutine_);
  unitLockFailsafeRoutine_ = {};
}

Engine::Task<void> BoardUnit::UnitLockFailsafe(Engine::OwnerRef<BoardUnit> self, UnitStates checkState,
                                               FailsafeResolver resolver, Engine::CancellationToken token) {
  auto wait = Engine::Async::DelaySeconds(UnitLockFailsafeSeconds, token);
  co_await wait;
  BoardUnit* unit = self.Get();
  // The handle is this routine's (a state change would have stopped it). Cleared before the
  // resolver runs: the resolver changes the state, which may start the next failsafe, and that
  // one's handle must stay.
  unit->unitLockFailsafeRoutine_ = {};
  // Steps in only for a living unit that is still in the watched state and whose AI is not
  // Inactive; without an AI component AIState() is Inactive, so such a unit is left alone.
  if (!unit->isAlive_ || unit->currentState_ != checkState || unit->AIState() == AI::AIState::Inactive) co_return;
  if (resolver == FailsafeResolver::UnpauseAI) {
    unit->UnpauseAI();
  } else {
    unit->HardResetAI();
  }
  unit->Logger()->LogWarning(GameLogTags::BOARDUNIT,
                            "Problem with '" + unit->gameObject().name() + "'! " +
                                Engine::Format("In {0} state for '{1:F1}'s. ", checkState, UnitLockFailsafeSeconds) +
                                "Activate failsafe lock resolver!");
}

// --- Facing and movement ---

void BoardUnit::SetDirection(const AI::ITarget& target) { SetDirection(target.GetLogicPosition()); }

// A unit at x 5 turns Right for a point at x 2, and Left for one at x 8 or at x 5 exactly.
// Listeners hear only real changes, so this may be called again and again while moving.
void BoardUnit::SetDirection(Engine::Vector2 point) {
  // Right when the point lies at a smaller x: the views' figures are drawn facing left.
  const UnitDirection direction = GetLogicPosition().x > point.x ? UnitDirection::Right : UnitDirection::Left;
  if (direction == currentDirection_) return;
  currentDirection_ = direction;
  OnDirectionChanged.Invoke(direction);
}

void BoardUnit::SetDuringMovementData(const AI::ITarget& target) {
  SetDirection(target);
  SetCurrentState(UnitStates::Walk);
}

void BoardUnit::StopMovement() { SetCurrentState(UnitStates::Idle); }

void BoardUnit::SetPosition(Engine::Vector2 worldPosition) {
  const Engine::Vector3 point{worldPosition.x, worldPosition.y, 0.0f};
  // The agent gets the same point as its destination, so an earlier destination does not draw the
  // unit away from its new place.
  if (agent_) agent_->SetDestination(point);
  CachedTransform()->SetPosition(point);
}

void BoardUnit::NonAiTryMoveTo(Engine::Vector2 worldPosition, std::optional<float> movementSpeedOverride) {
  if (AIState() == AI::AIState::Active) {
    Logger()->LogWarning(GameLogTags::BOARDUNIT, "Ignoring move action because the AI is already active!");
    return;
  }
  // Must come before the speed is remembered below. With a normal speed of 3 and a running walk at
  // 8, stopping it restores 3, and 3 is remembered; read earlier, the 8 would become the unit's
  // normal speed.
  StopNonAiMovementRoutine();
  if (agent_) agent_->SetDestination({worldPosition.x, worldPosition.y, 0.0f});
  SetDirection(worldPosition);
  SetCurrentState(UnitStates::Walk);
  // The goal counts as the unit's tile from the start of the walk, not from its arrival.
  tileCenterPosition_ = worldPosition;
  nonAiRememberedSpeed_ = agent_ ? agent_->speed() : 0.0f;
  if (agent_ && movementSpeedOverride) agent_->SetSpeed(*movementSpeedOverride);
  if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
  nonAiMovementRoutine_ = StartRoutine(
      [this](Engine::CancellationToken token) { return NonAiMovement(Engine::Ref<BoardUnit>(this), std::move(token)); });
}

// Checks for arrival once per frame, then restores avoidance and the remembered speed and goes
// Idle. The first check comes a frame after the start, so even a walk to the unit's own place
// lasts at least one frame.
Engine::Task<void> BoardUnit::NonAiMovement(Engine::OwnerRef<BoardUnit> self, Engine::CancellationToken token) {
  // Walking to its tile, a unit passes through the others instead of pushing them about.
  if (Engine::NavMeshAgent* agent = self->Agent()) agent->SetAvoidanceEnabled(false);
  while (true) {
    auto frame = Engine::Async::NextFrame(token);
    co_await frame;
    BoardUnit* unit = self.Get();
    Engine::NavMeshAgent* agent = unit->Agent();
    // Without an agent there is nothing to wait for, and the walk ends at this first check.
    if (agent && !agent->HasReachedDestination()) continue;
    if (agent) {
      agent->SetAvoidanceEnabled(true);
      agent->SetSpeed(unit->nonAiRememberedSpeed_);
    }
    // Cleared before the state change, because a listener may start the next walk and that one's
    // handle must stay.
    unit->nonAiMovementRoutine_ = {};
    unit->SetCurrentState(UnitStates::Idle);
    co_return;
  }
}

void BoardUnit::StopNonAiMovementRoutine() {
  if (!nonAiMovementRoutine_) return;
  // Asked before the routine is stopped, while the answer still tells whether a walk was under way
  // and has settings to undo.
  const bool walking = IsRoutineRunning(nonAiMovementRoutine_);
  StopRoutine(nonAiMovementRoutine_);
  nonAiMovementRoutine_ = {};
  // A walk cut short would otherwise leave the unit without avoidance, and at the walk's speed,
  // for the rest of the fight.
  if (walking && agent_) {
    agent_->SetAvoidanceEnabled(true);
    agent_->SetSpeed(nonAiRememberedSpeed_);
  }
}

void BoardUnit::NonAiForceInstantPosition(Engine::Vector2 worldPosition) {
  if (AIState() == AI::AIState::Active) {
    Logger()->LogWarning(GameLogTags::BOARDUNIT,
                        "Ignoring move action because the AI has taken control over the game object");
    return;
  }
  // A walk in progress ends first; otherwise its routine would keep running after the jump.
  StopNonAiMovementRoutine();
  SetPosition(worldPosition);
  tileCenterPosition_ = worldPosition;
}

// Lets a caller find out whether the tag is written at all before it builds the texts for
// LogBoardUnitAction.
bool BoardUnit::WillLogBoardUnitAction(const std::string& gameLogTag) {
  return BattleLogger()->WillWrite(Engine::LogType::Log, gameLogTag);
}

// Actor "A", target "B", message "hits" and description "Slash" give: 'A' → 'B': hits 'Slash'.
void BoardUnit::LogBoardUnitAction(const std::string& gameLogTag, const std::string& actorName,
                                   const std::string& targetName, const std::string& message,
                                   const std::string& actionDescription) {
  BattleLogger()->Log(gameLogTag,
                      "'" + actorName + "' → '" + targetName + "': " + message + " '" + actionDescription + "'");
}

}  // namespace Vantorel::Core::Units
