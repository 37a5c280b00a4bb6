// The AI's movement: the chase of the current target with the unit's navigation agent.

#include <algorithm>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/ai/AIBehaviourGraph.hpp"
#include "battle/ai/VectorHelper.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/async/Async.hpp"
#include "platform/loop/Time.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace Vantorel::CoreGameplay {

using BrannicGames::GameLogTags;
using Core::Units::BattleLogger;
using Core::Units::AI::VectorHelper;

Engine::Task<bool> AIBehaviourGraph::MoveToTarget(Engine::CancellationToken token) {
  return Chase(this, life_, std::move(token));
}

Engine::Task<bool> AIBehaviourGraph::Chase(AIBehaviourGraph* self, std::weak_ptr<const int> life,
                                           Engine::CancellationToken token) {
  const Engine::Ref<BoardUnit> target = self->currentTarget_;
  BoardUnit* unit = self->Unit();
  const auto action = self->CurrentAction();
  if (!target || !unit) {
    self->WarnNoTarget("chase");
    co_return false;
  }
  if (!action) {
    BattleLogger()->LogWarning(GameLogTags::AI, "[" + self->UnitName() + "] has no combat action to chase a target for");
    co_return false;
  }
  // Never closer than the two bodies allow, or a short-reach unit would push against its target
  // for ever.
  const float expectedRange =
      std::max(action->CastRange(),
               unit->GetNavigationColliderRadius() + target->GetNavigationColliderRadius() + MinorDistanceDefinition);
  float chaseTime = 0.0f;
  while (true) {
    if (VectorHelper::IsDistanceLessThanRange(unit->GetLogicPosition(), target->GetLogicPosition(), expectedRange)) {
      self->StopNavigation();
      co_return true;
    }
    self->SetDestination(*target);
    unit->SetDuringMovementData(*target);

    // A cancellation here ends the chase with the cancellation itself, so the run ends Canceled.
    Engine::Task<void> step = Engine::Async::Delay(behaviourLoopUpdateTime, token);
    co_await step;
    if (life.expired()) throw Engine::OperationCanceledException();

    // The last frame's time, not the 100 ms waited: the time-out counts one frame per step.
    chaseTime += Engine::Time::deltaTime();
    unit = self->Unit();
    const bool timedOut = unit && unit->HasChaseTimeout() && chaseTime >= unit->SecondsToTimeoutChase();
    if (!unit || timedOut || !target || !target->IsValidTarget() || self->aiState_ != State::Active ||
        token.IsCancellationRequested()) {
      self->ForgetLastTarget();
      self->StopNavigation();
      co_return false;
    }
  }
}

void AIBehaviourGraph::WarnNoTarget(const std::string& what) const {
  BattleLogger()->LogWarning(GameLogTags::AI, "[" + UnitName() + "] has no current target to " + what);
}

// --- Navigation ---

void AIBehaviourGraph::SetDestination(Engine::Vector3 destination) {
  if (isAgentEnabled()) Agent()->SetDestination(destination);
}

void AIBehaviourGraph::SetDestination(const Core::Units::AI::ITarget& target) {
  if (!isAgentEnabled()) return;
  Engine::NavMeshAgent* agent = Agent();
  const Engine::Vector2 point = target.GetLogicPosition();
  // A destination ends any following, so the point goes first and the following after it.
  agent->SetDestination({point.x, point.y, 0.0f});
  const auto* unit = dynamic_cast<const BoardUnit*>(&target);
  Engine::NavMeshAgent* followed = unit ? unit->Agent() : nullptr;
  agent->Follow(followed == agent ? nullptr : followed);
}

void AIBehaviourGraph::StopNavigation() {
  if (BoardUnit* unit = Unit()) unit->StopMovement();
  if (isAgentEnabled()) Agent()->Stop();
}

bool AIBehaviourGraph::isAgentEnabled() const {
  Engine::NavMeshAgent* agent = Agent();
  return agent && agent->enabled();
}

void AIBehaviourGraph::SetIsAgentEnabled(bool enabled) {
  if (Engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(enabled);
}

}  // namespace Vantorel::CoreGameplay
