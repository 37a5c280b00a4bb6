#pragma once

#include "battle/graph/BehaviorData.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// A task of a sequence node: does something and completes when done. `token` is the graph
// run's token; a task that stops for it either returns or raises
// Engine::OperationCanceledException, and the run then ends as Canceled.
class ActionTask : public BehaviorData {
 public:
  virtual Engine::Task<void> DoAction(Engine::CancellationToken token) = 0;
};

}  // namespace Vantorel
