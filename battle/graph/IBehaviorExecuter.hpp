#pragma once

#include <memory>
#include <span>
#include <string>

#include "battle/graph/BehaviorData.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// The tasks of one node, in execution order. They belong to the node, which outlives its runs.
using BehaviorDataArray = std::span<const std::unique_ptr<BehaviorData>>;

// Runs a node's tasks and decides by which output port the run leaves the node.
class IBehaviorExecuter {
 public:
  virtual ~IBehaviorExecuter() = default;

  virtual Engine::Task<void> Execute(BehaviorDataArray behaviorDataArray, Engine::CancellationToken token) = 0;
  virtual void OnCancel(BehaviorDataArray behaviorDataArray) = 0;
  // The port chosen by the last Execute.
  virtual std::string NextPort() const = 0;
};

}  // namespace Vantorel
