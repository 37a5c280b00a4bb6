#include "battle/graph/SelectorNodeExecuter.hpp"

#include <exception>
#include <vector>

#include "battle/graph/ConditionalTask.hpp"
#include "battle/graph/detail/TaskKinds.hpp"

namespace Vantorel {

Engine::Task<void> SelectorNodeExecuter::Execute(BehaviorDataArray behaviorDataArray, Engine::CancellationToken token) {
  const std::vector<ConditionalTask*> conditions =
      GraphDetail::RequireTasksOfKind<ConditionalTask>(behaviorDataArray, "selector", "ConditionalTask");

  std::vector<Engine::Task<bool>> started;
  started.reserve(conditions.size());
  for (ConditionalTask* condition : conditions) {
    started.push_back(GraphDetail::StartTask<bool>([&] { return condition->DoConditionalTask(token); }));
  }

  // Wait for every condition, even after one has failed, so that none is left running once the
  // node is done. As with waiting for all: an error outranks a cancellation, and the first of
  // each in task order is the one raised.
  std::vector<bool> answers;
  answers.reserve(started.size());
  std::exception_ptr firstError;
  std::exception_ptr firstCancellation;
  for (auto& task : started) {
    bool answer = false;
    try {
      answer = co_await task;
    } catch (const Engine::OperationCanceledException&) {
      if (!firstCancellation) firstCancellation = std::current_exception();
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
    answers.push_back(answer);
  }
  if (firstError) std::rethrow_exception(firstError);
  if (firstCancellation) std::rethrow_exception(firstCancellation);

  nextPort_ = "True";
  for (bool answer : answers) {
    if (!answer) {
      nextPort_ = "False";
      break;
    }
  }
}

void SelectorNodeExecuter::OnCancel(BehaviorDataArray behaviorDataArray) {
  for (const auto& task : behaviorDataArray) task->OnCancel();
}

}  // namespace Vantorel
