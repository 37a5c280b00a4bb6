#pragma once

#include <string>

#include "battle/graph/IBehaviorExecuter.hpp"

namespace Vantorel {

// Asks every condition of its node and leaves by "True" when all answer true, else by "False".
// All conditions are started, in task order, before any answer is read; a node without tasks
// leaves by "True". Every task of the node must be a ConditionalTask.
class SelectorNodeExecuter : public IBehaviorExecuter {
 public:
  Engine::Task<void> Execute(BehaviorDataArray behaviorDataArray, Engine::CancellationToken token) override;
  void OnCancel(BehaviorDataArray behaviorDataArray) override;
  std::string NextPort() const override { return nextPort_; }

 private:
  std::string nextPort_ = "False";
};

}  // namespace Vantorel
