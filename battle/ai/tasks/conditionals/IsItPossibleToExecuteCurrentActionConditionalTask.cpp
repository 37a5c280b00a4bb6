/*
 * Leaves the decision to the unit, which checks its current action itself, and wraps the answer in
 * a finished task; without unit or AI it is false.
 */
#include "battle/ai/tasks/conditionals/IsItPossibleToExecuteCurrentActionConditionalTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> IsItPossibleToExecuteCurrentActionConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  return Engine::Tasks::FromResult(boardUnit()->CanExecuteCurrentAction());
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
