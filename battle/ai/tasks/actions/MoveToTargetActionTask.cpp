/*
 * Hands the chase to the AI and, once it ends, answers with its result, or with false at once
 * without unit or AI.
 */
#include "battle/ai/tasks/actions/MoveToTargetActionTask.hpp"

#include <utility>

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

Engine::Task<bool> MoveToTargetActionTask::DoConditionalTask(Engine::CancellationToken token) {
  if (!HasUnitAndAI()) co_return false;
  Engine::Task<bool> chase = ai()->MoveToTarget(std::move(token));
  co_return co_await chase;
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
