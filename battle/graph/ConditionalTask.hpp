#pragma once

#include "battle/graph/BehaviorData.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// A task of a selector node: answers a question. A selector starts all its conditions before
// it reads any answer, so a condition runs at once up to its first wait.
class ConditionalTask : public BehaviorData {
 public:
  virtual Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) = 0;
};

}  // namespace Vantorel
