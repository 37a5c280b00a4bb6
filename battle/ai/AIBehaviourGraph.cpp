// The AI's lifecycle: set-up, the states with their logs, the behaviour loop and its clean-up.

#include "battle/ai/AIBehaviourGraph.hpp"

#include <stdexcept>
#include <utility>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "battle/graph/BehaviorNode.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/CombatActionController.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/text/EnumNames.hpp"

namespace Vantorel::CoreGameplay {

using BrannicGames::GameLogTags;
using Core::Attributes::AttributeType;
using Core::Units::BattleLogger;
using Core::Units::UnitStates;

AIBehaviourGraph::AIBehaviourGraph() = default;

AIBehaviourGraph::~AIBehaviourGraph() {
  // First, so that the loop and a chase resumed by the cancellations below leave at once.
  life_.reset();
  StopWatchingAttributes();
  if (behaviourGraph_) {
    behaviourGraph_->OnNodeChange.Remove(this, &AIBehaviourGraph::ForwardNodeChange);
    behaviourGraph_->Cancel();
  }
  if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
}

// --- Set-up ---

void AIBehaviourGraph::SetupAI(Engine::Ref<BoardUnit> boardUnit, Engine::Ref<Engine::NavMeshAgent> agent,
                               std::shared_ptr<Core::CombatActions::CombatActionController> combatActionController,
                               std::shared_ptr<const GraphContainer> behaviourGraphContainer,
                               ExtraDataPairs insertAsExtraData) {
  // The unit sets its AI up again on every fight and every hard reset: one subscription only,
  // or a later destruction would leave handlers behind on the unit's table.
  StopWatchingAttributes();
  currentParameters_ = AIParameters{std::move(boardUnit), std::move(agent), std::move(combatActionController),
                                    std::move(behaviourGraphContainer), std::move(insertAsExtraData)};
  BoardUnit* unit = Unit();
  if (!unit) return;
  if (Engine::NavMeshAgent* navigation = Agent()) {
    navigation->SetSpeed(unit->GetAttributeCurrentValue(AttributeType::MoveSpeed));
  }
  watchedAttributes_ = unit->AttributesController();
  if (watchedAttributes_) watchedAttributes_->OnAttributeChanged().Add(this, &AIBehaviourGraph::OnUnitAttributeChanged);
}

void AIBehaviourGraph::OnUnitAttributeChanged(const Core::Attributes::AttributeChangeResult& result) {
  if (result.AttributeType != AttributeType::MoveSpeed) return;
  BoardUnit* unit = Unit();
  Engine::NavMeshAgent* navigation = Agent();
  if (unit && navigation) navigation->SetSpeed(unit->GetAttributeCurrentValue(AttributeType::MoveSpeed));
}

void AIBehaviourGraph::StopWatchingAttributes() {
  if (!watchedAttributes_) return;
  watchedAttributes_->OnAttributeChanged().Remove(this, &AIBehaviourGraph::OnUnitAttributeChanged);
  watchedAttributes_.reset();
}

// --- Reading the parameters ---

AIBehaviourGraph::BoardUnit* AIBehaviourGraph::Unit() const { return currentParameters_.boardUnit.Get(); }

Engine::NavMeshAgent* AIBehaviourGraph::Agent() const { return currentParameters_.agent.Get(); }

std::string AIBehaviourGraph::UnitName() const {
  BoardUnit* unit = Unit();
  return unit ? unit->gameObject().name() : std::string();
}

std::shared_ptr<Core::CombatActions::CombatAction> AIBehaviourGraph::CurrentAction() const {
  if (const auto& controller = currentParameters_.combatActionController) {
    return controller->HasCombatActions() ? controller->currentAction() : nullptr;
  }
  BoardUnit* unit = Unit();
  return unit ? unit->currentAction() : nullptr;
}

// --- States ---

void AIBehaviourGraph::SetAIState(State state) {
  if (state == aiState_) return;
  aiState_ = state;
  BattleLogger()->Log(GameLogTags::AI,
                      [&] { return "[" + UnitName() + "] new AI State '" + Engine::EnumToString(state) + "'"; });
}

std::string AIBehaviourGraph::AICurrentProcess() const {
  if (!behaviourGraph_) return "Not Running";
  if (BehaviorNode* node = behaviourGraph_->CurrentNode()) return node->ToString();
  return "Restarting";
}

bool AIBehaviourGraph::CanAct() const {
  BoardUnit* unit = Unit();
  if (aiState_ != State::Active || !unit || !unit->IsAlive()) return false;
  const UnitStates state = unit->CurrentState();
  return state == UnitStates::Idle || state == UnitStates::Walk;
}

void AIBehaviourGraph::StartAI() {
  BoardUnit* unit = Unit();
  const auto& container = currentParameters_.behaviourGraphContainer;
  if (!unit || !container) {
    BattleLogger()->LogError(GameLogTags::AI, "[" + UnitName() + "] has no behaviour graph to run");
    return;
  }
  ExtraDataDictionary extraData;
  extraData[Constants::GameConstants::AIParams::UnitComponentKey] = unit;
  extraData[Constants::GameConstants::AIParams::UnitAI] = static_cast<Core::Units::AI::IAI*>(this);
  for (const auto& [key, value] : currentParameters_.insertAsExtraData) {
    if (!extraData.emplace(key, value).second) {
      throw std::invalid_argument("[" + UnitName() + "] the AI's extra data has the key '" + key + "' twice");
    }
  }
  // Built before anything changes: a graph that cannot be built leaves the AI as it was. Its
  // error is this unit's alone, and the fight's start goes on for the other units.
  std::shared_ptr<BehaviourGraph> graph;
  try {
    graph = std::make_shared<BehaviourGraph>(*container, extraData);
  } catch (...) {
    ReportBuildFailure(std::current_exception());
    return;
  }

  // A start over a running one replaces it; two runs of one unit must never act at once.
  CleanUpRun();
  SetAIState(State::Active);
  behaviourGraph_ = graph;
  graph->OnNodeChange.Add(this, &AIBehaviourGraph::ForwardNodeChange);
  cancellationTokenSource_.emplace();
  BehaviourLoop(this, life_, std::move(graph), cancellationTokenSource_->Token()).Forget();
}

void AIBehaviourGraph::PauseAI() {
  BoardUnit* unit = Unit();
  if (!unit || !unit->IsAlive()) return;
  if (aiState_ != State::Active) {
    BattleLogger()->LogWarning(GameLogTags::AI, "Couldn't PAUSE an inactive AI from '" + UnitName() + "'");
    return;
  }
  SetAIState(State::Paused);
  CleanUp();
}

void AIBehaviourGraph::UnpauseAI() {
  BoardUnit* unit = Unit();
  if (!unit || !unit->IsAlive()) return;
  if (aiState_ != State::Paused) {
    BattleLogger()->LogWarning(GameLogTags::AI, "Couldn't UNPAUSE an unpaused AI from '" + UnitName() + "'");
    return;
  }
  StartAI();
}

void AIBehaviourGraph::StopAI() {
  CleanUp();
  SetAIState(State::Inactive);
}

void AIBehaviourGraph::ResetAI() {
  PauseAI();
  UnpauseAI();
}

void AIBehaviourGraph::CleanUp() {
  CleanUpRun();
  StopNavigation();
}

void AIBehaviourGraph::CleanUpRun() {
  // Taken out of the fields first: cancelling resumes the run and the loop at once, and they
  // must find this start over.
  std::shared_ptr<BehaviourGraph> graph = std::move(behaviourGraph_);
  behaviourGraph_.reset();
  std::optional<Engine::CancellationTokenSource> source = std::move(cancellationTokenSource_);
  cancellationTokenSource_.reset();
  if (graph) {
    graph->OnNodeChange.Remove(this, &AIBehaviourGraph::ForwardNodeChange);
    graph->Cancel();
  }
  if (source) source->Cancel();
}

void AIBehaviourGraph::ForwardNodeChange(BehaviorNode* node) { onAIBehaviourNodeChange_.Invoke(node); }

// --- The behaviour loop ---

bool AIBehaviourGraph::ShouldKeepLooping(const BehaviourGraph& graph, const Engine::CancellationToken& token) const {
  BoardUnit* unit = Unit();
  return unit && unit->IsAlive() && behaviourGraph_.get() == &graph && !token.IsCancellationRequested() &&
         !ThreadingUtility::QuitToken().IsCancellationRequested();
}

Engine::Task<void> AIBehaviourGraph::BehaviourLoop(AIBehaviourGraph* self, std::weak_ptr<const int> life,
                                                   std::shared_ptr<BehaviourGraph> graph,
                                                   Engine::CancellationToken token) {
  while (!life.expired() && self->ShouldKeepLooping(*graph, token)) {
    std::exception_ptr failure;
    try {
      // Its status does not matter: a cancelled run is followed by the cancelled wait below.
      Engine::Task<GraphFinishStatus> run = graph->Run();
      co_await run;
    } catch (const Engine::OperationCanceledException&) {
      co_return;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      if (!life.expired()) self->ReportLoopFailure(failure);
      co_return;
    }
    try {
      Engine::Task<void> wait = Engine::Async::Delay(behaviourLoopUpdateTime, token);
      co_await wait;
    } catch (const Engine::OperationCanceledException&) {
      co_return;
    }
  }
}

void AIBehaviourGraph::ReportBuildFailure(const std::exception_ptr& failure) const {
  BattleLogger()->LogError(GameLogTags::AI, "[" + UnitName() +
                                                "] behaviour graph could not be built, the AI did not start: " +
                                                Engine::Log::DescribeException(failure));
}

void AIBehaviourGraph::ReportLoopFailure(const std::exception_ptr& failure) const {
  // The loop ends here and the AI keeps its state until it is stopped, paused or started again;
  // the unit's name says whose fight stopped.
  BattleLogger()->LogError(GameLogTags::AI, "[" + UnitName() + "] behaviour graph failed, the AI loop ended: " +
                                                Engine::Log::DescribeException(failure));
}

}  // namespace Vantorel::CoreGameplay
