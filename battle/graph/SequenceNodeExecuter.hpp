#pragma once

#include <string>

#include "battle/graph/IBehaviorExecuter.hpp"

namespace Vantorel {

// Runs the actions of its node one after the other and always leaves by "Next". When the run's
// token is cancelled, it stops after the action that was running, without an error. Every task
// of the node must be an ActionTask.
class SequenceNodeExecuter : public IBehaviorExecuter {
 public:
  Engine::Task<void> Execute(BehaviorDataArray behaviorDataArray, Engine::CancellationToken token) override;
  // Tells the action that was running (the one at the execution counter) that the run stopped.
  void OnCancel(BehaviorDataArray behaviorDataArray) override;
  std::string NextPort() const override { return "Next"; }

 private:
  int executionCounter_ = 0;
  Engine::Task<void> runningTask_;
};

}  // namespace Vantorel
