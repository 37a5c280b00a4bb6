#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/graph/IBehaviorExecuter.hpp"

namespace Vantorel::GraphDetail {

// The node's tasks as the kind an executer runs. All are checked before any starts, so a
// node holding a task of the wrong kind fails whole instead of after running part of it.
template <class TTask>
std::vector<TTask*> RequireTasksOfKind(BehaviorDataArray tasks, const char* executer, const char* kind) {
  std::vector<TTask*> result;
  result.reserve(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    auto* task = dynamic_cast<TTask*>(tasks[i].get());
    if (task == nullptr) {
      const std::string name = tasks[i] ? tasks[i]->TypeName() : std::string("(none)");
      throw std::invalid_argument(std::string("A ") + executer + " node runs only " + kind + "s, but its task " +
                                  std::to_string(i) + " '" + name + "' is not one");
    }
    result.push_back(task);
  }
  return result;
}

// Starts a task as an async call would: a failure raised before the first suspension ends up in
// the returned task rather than escaping to the caller.
template <class TResult, class TStart>
Engine::Task<TResult> StartTask(TStart&& start) {
  try {
    return start();
  } catch (...) {
    return Engine::Tasks::FromException<TResult>(std::current_exception());
  }
}

}  // namespace Vantorel::GraphDetail
