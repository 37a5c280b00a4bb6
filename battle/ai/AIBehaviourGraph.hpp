#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/AIParameters.hpp"
#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle/combat_actions/TargetingLogic.hpp"
#include "battle/entities/ITarget.hpp"
#include "battle/graph/BehaviourGraph.hpp"
#include "battle/units/ai/IAI.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::CoreGameplay {

// The brain of one board unit in a fight. Each start builds the unit's behaviour graph afresh
// (with the unit under "BoardUnit" and this AI under "AI" as extra data) and runs a loop: run the
// graph to its end, wait 100 ms of game time, run it again, until the AI is paused or stopped,
// the unit dies or the application quits. It also owns what the graph's tasks ask of it: the
// current target and how a new one is chosen, the range test and the chase with the unit's
// navigation agent.
//
// Made for every unit from its template ({"aiBehaviour": {"$type": "AIBehaviourGraph"}}); the unit
// sets it up and starts it when the fight starts. Main thread only. The AI may be destroyed while
// its loop or a chase is waiting: both stop without touching it again.
class AIBehaviourGraph final : public Core::Units::AI::IAI {
 public:
  using State = Core::Units::AI::AIState;
  using BoardUnit = Core::Units::BoardUnit;

  // Milliseconds of game time between two runs of the graph, and between two chase steps.
  static constexpr int behaviourLoopUpdateTime = 100;
  // World units a chase allows beyond the sum of the two units' navigation radii.
  static constexpr float MinorDistanceDefinition = 0.01f;

  AIBehaviourGraph();
  ~AIBehaviourGraph() override;
  AIBehaviourGraph(const AIBehaviourGraph&) = delete;
  AIBehaviourGraph& operator=(const AIBehaviourGraph&) = delete;

  // --- IAI ---
  Engine::Event<BehaviorNode*>& OnAIBehaviourNodeChange() override { return onAIBehaviourNodeChange_; }
  State AIState() const override { return aiState_; }
  std::string AICurrentProcess() const override;
  void SetupAI(Engine::Ref<BoardUnit> boardUnit, Engine::Ref<Engine::NavMeshAgent> agent,
               std::shared_ptr<Core::CombatActions::CombatActionController> combatActionController,
               std::shared_ptr<const GraphContainer> behaviourGraphContainer,
               ExtraDataPairs insertAsExtraData) override;
  // Builds the graph and starts the loop. A unit without a graph, or with a graph that cannot be
  // built (whatever the build raised), logs an error naming the unit and the AI stays as it was;
  // an extra pair that repeats a key raises std::invalid_argument before anything changes.
  void StartAI() override;
  void PauseAI() override;
  void UnpauseAI() override;
  void StopAI() override;
  void ResetAI() override;
  bool CanAct() const override;
  BoardUnit* currentTarget() const override { return currentTarget_.Get(); }
  bool IsCurrentTargetPossibleToActUpon(const Core::CombatActions::CombatAction& combatAction) const override;
  // Raises std::out_of_range for a targeting type, scope or preference the search does not know
  // and NotImplementedException for a calculated value it does not know.
  bool TrySearchForNewTarget(const Core::CombatActions::CombatAction& combatAction,
                             Engine::Ref<BoardUnit>& chosenTarget) override;
  void ForgetLastTarget() override { currentTarget_.Reset(); }
  // True once the unit is within the current action's reach of the current target; false when
  // the chase gives up (time-out, target lost, AI no longer active), the target forgotten then.
  // A cancelled token during a step raises Engine::OperationCanceledException.
  Engine::Task<bool> MoveToTarget(Engine::CancellationToken token) override;
  void SetDestination(Engine::Vector3 destination) override;

  // --- Navigation ---
  // Follows the target's own agent when it is a board unit and heads for its logic position.
  void SetDestination(const Core::Units::AI::ITarget& target);
  // The unit becomes Idle and the agent stops.
  void StopNavigation();
  bool isAgentEnabled() const;
  void SetIsAgentEnabled(bool enabled);

  const AIParameters& currentParameters() const { return currentParameters_; }
  // The graph of the current start; null when not running.
  const BehaviourGraph* behaviourGraph() const { return behaviourGraph_.get(); }

 private:
  BoardUnit* Unit() const;
  Engine::NavMeshAgent* Agent() const;
  std::string UnitName() const;
  std::shared_ptr<Core::CombatActions::CombatAction> CurrentAction() const;
  void SetAIState(State state);
  // Ends the current start: the graph's run and the loop.
  void CleanUpRun();
  // CleanUpRun, then the unit stops moving.
  void CleanUp();
  void ForwardNodeChange(BehaviorNode* node);
  void OnUnitAttributeChanged(const Core::Attributes::AttributeChangeResult& result);
  void StopWatchingAttributes();
  bool ShouldKeepLooping(const BehaviourGraph& graph, const Engine::CancellationToken& token) const;
  void ReportBuildFailure(const std::exception_ptr& failure) const;
  void ReportLoopFailure(const std::exception_ptr& failure) const;
  void WarnNoTarget(const std::string& what) const;

  // Targeting.
  BoardUnit* PickTarget(const BoardUnit& unit, const std::vector<BoardUnit*>& candidates,
                        const Core::CombatActions::TargetingLogic& logic) const;
  float TargetingValue(const BoardUnit& unit, const BoardUnit& candidate,
                       const Core::CombatActions::TargetingLogic& logic) const;

  // `life` expires when the AI is destroyed; the coroutines test it after every wait.
  static Engine::Task<void> BehaviourLoop(AIBehaviourGraph* self, std::weak_ptr<const int> life,
                                          std::shared_ptr<BehaviourGraph> graph, Engine::CancellationToken token);
  static Engine::Task<bool> Chase(AIBehaviourGraph* self, std::weak_ptr<const int> life,
                                  Engine::CancellationToken token);

  Engine::Event<BehaviorNode*> onAIBehaviourNodeChange_;
  AIParameters currentParameters_;
  std::shared_ptr<BehaviourGraph> behaviourGraph_;
  std::optional<Engine::CancellationTokenSource> cancellationTokenSource_;
  State aiState_ = State::Inactive;
  Engine::Ref<BoardUnit> currentTarget_;
  // The table whose MoveSpeed changes the agent's speed follows.
  std::shared_ptr<Core::Attributes::IAttributesController> watchedAttributes_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace Vantorel::CoreGameplay
