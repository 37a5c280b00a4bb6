#pragma once

#include <memory>
#include <vector>

#include "battle/graph/BehaviorNode.hpp"
#include "battle/graph/ExtraDataDictionary.hpp"
#include "battle/graph/GraphContainer.hpp"
#include "battle/graph/GraphFinishStatus.hpp"
#include "battle/graph/GraphTypeRegistry.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// A built behaviour graph: runs from its first node, one node at a time, following the port each
// node leaves by, until a node leads nowhere. Built once, run many times, one run at a time.
//
// A run ends Succeeded, or Canceled when Cancel() was called or a task raised
// Engine::OperationCanceledException; any other error of a task faults the run's task (the
// status then stays Unknown). The graph may be destroyed while a run is suspended: the run keeps
// what it uses alive and goes on, so cancel it first when its tasks should stop.
class BehaviourGraph {
 private:
  struct State;
  std::shared_ptr<State> state_;

 public:
  // Builds every node at once. A container without nodes, and every build error of the nodes
  // and links, raise std::invalid_argument (or what a task's Init raises); no graph is made.
  BehaviourGraph(const GraphContainer& graphContainer, const ExtraDataDictionary& extraData,
                 const GraphTypeRegistry& registry = GraphTypeRegistry::Default());
  BehaviourGraph(const BehaviourGraph&) = delete;
  BehaviourGraph& operator=(const BehaviourGraph&) = delete;
  ~BehaviourGraph();

  // Raised whenever the current node changes, with the new node or null when a run ends.
  Engine::Event<BehaviorNode*>& OnNodeChange;

  // One run from the first node. Starting a run while one is in progress (a node-change handler
  // of the run's last change included) faults the new run's task with std::logic_error and
  // leaves the running one alone: two runs would share the nodes' state and the one source.
  Engine::Task<GraphFinishStatus> Run();
  // Asks the run in progress to stop; does nothing when there is none.
  void Cancel();

  BehaviorNode* CurrentNode() const;
  GraphFinishStatus FinishStatus() const;
  const std::vector<std::unique_ptr<BehaviorNode>>& BehaviourNodes() const;

 private:
  static Engine::Task<GraphFinishStatus> RunOnce(std::shared_ptr<State> state);
};

}  // namespace Vantorel
