/*
 * Runs a node's actions one at a time, with executionCounter_ holding the index of the current one
 * so that OnCancel can find it.
 */
#include "battle/graph/SequenceNodeExecuter.hpp"

#include <vector>

#include "battle/graph/ActionTask.hpp"
#include "battle/graph/detail/TaskKinds.hpp"

namespace Vantorel {

Engine::Task<void> SequenceNodeExecuter::Execute(BehaviorDataArray behaviorDataArray, Engine::CancellationToken token) {
  const std::vector<ActionTask*> actions =
      GraphDetail::RequireTasksOfKind<ActionTask>(behaviorDataArray, "sequence", "ActionTask");

  executionCounter_ = 0;
  for (ActionTask* action : actions) {
    runningTask_ = GraphDetail::StartTask<void>([&] { return action->DoAction(token); });
    // Await a copy: OnCancel may clear the member while this action is still running.
    Engine::Task<void> running = runningTask_;
    co_await running;
    // Leaves before the increment, so a cancellation during the third action keeps the counter at
    // 2 for OnCancel.
    if (token.IsCancellationRequested()) break;
    ++executionCounter_;
  }
  runningTask_ = {};
}

void SequenceNodeExecuter::OnCancel(BehaviorDataArray behaviorDataArray) {
  // After three completed actions the counter is 3, past the end, and no task is told.
  if (executionCounter_ >= 0 && static_cast<std::size_t>(executionCounter_) < behaviorDataArray.size()) {
    behaviorDataArray[static_cast<std::size_t>(executionCounter_)]->OnCancel();
  }
  runningTask_ = {};
}

}  // namespace Vantorel
