/*
 * Clears the target through the AI, not the unit, and returns a completed task since the work is
 * done at once.
 */
#include "battle/ai/tasks/actions/ForgetLastTargetActionTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

Engine::Task<void> ForgetLastTargetActionTask::DoAction(Engine::CancellationToken) {
  if (HasUnitAndAI()) ai()->ForgetLastTarget();
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
