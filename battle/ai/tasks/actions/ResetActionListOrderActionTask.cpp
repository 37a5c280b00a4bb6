/*
 * Asks the unit itself to reset its combat action order and returns an already completed task;
 * without unit or AI it does nothing.
 */
#include "battle/ai/tasks/actions/ResetActionListOrderActionTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

Engine::Task<void> ResetActionListOrderActionTask::DoAction(Engine::CancellationToken) {
  if (HasUnitAndAI()) boardUnit()->ResetCombatActionOrder();
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
