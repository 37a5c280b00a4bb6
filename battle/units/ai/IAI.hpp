#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/ai/AIState.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "platform/events/Event.hpp"

namespace Engine {
class NavMeshAgent;
}

namespace Vantorel {
class BehaviorNode;
class GraphContainer;
}  // namespace Vantorel

namespace Vantorel::Core::CombatActions {
class CombatAction;
class CombatActionController;
}  // namespace Vantorel::Core::CombatActions

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::Core::Units::AI {

// The brain of one board unit in a fight: it runs the unit's behaviour graph again and again
// while active, and owns the unit's current target and its chase. The unit drives it: set up and
// started when the fight starts, paused by stuns, stopped when the room ends or the unit dies.
// The unit's template names the implementation (see BoardUnit).
class IAI {
 public:
  using ExtraDataPairs = std::vector<std::pair<std::string, std::any>>;

  virtual ~IAI() = default;

  // The graph's node changes: the node now running, or null when a run ends.
  virtual Engine::Event<BehaviorNode*>& OnAIBehaviourNodeChange() = 0;
  virtual ::Vantorel::Core::Units::AI::AIState AIState() const = 0;
  // "Not Running" with no graph, the running node's text, or "Restarting" between runs.
  virtual std::string AICurrentProcess() const = 0;
  // Keeps what the runs need; the agent's speed follows the unit's MoveSpeed from now on.
  virtual void SetupAI(Engine::Ref<BoardUnit> boardUnit, Engine::Ref<Engine::NavMeshAgent> agent,
                       std::shared_ptr<CombatActions::CombatActionController> combatActionController,
                       std::shared_ptr<const GraphContainer> behaviourGraphContainer,
                       ExtraDataPairs insertAsExtraData) = 0;
  virtual void StartAI() = 0;
  virtual void PauseAI() = 0;
  virtual void UnpauseAI() = 0;
  virtual void StopAI() = 0;
  virtual void ResetAI() = 0;
  // Active, and the unit alive and idle or walking.
  virtual bool CanAct() const = 0;
  virtual BoardUnit* currentTarget() const = 0;
  virtual bool IsCurrentTargetPossibleToActUpon(const CombatActions::CombatAction& combatAction) const = 0;
  // The chosen unit also becomes the current target.
  virtual bool TrySearchForNewTarget(const CombatActions::CombatAction& combatAction,
                                     Engine::Ref<BoardUnit>& chosenTarget) = 0;
  virtual void ForgetLastTarget() = 0;
  // Chases the current target into the current action's range.
  virtual Engine::Task<bool> MoveToTarget(Engine::CancellationToken token) = 0;
  virtual void SetDestination(Engine::Vector3 destination) = 0;
};

}  // namespace Vantorel::Core::Units::AI
