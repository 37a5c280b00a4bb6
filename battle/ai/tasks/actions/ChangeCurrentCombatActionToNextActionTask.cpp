/*
 * Switches the unit's current action in the call itself and returns an already completed task, so
 * the graph has nothing to wait for.
 */
#include "battle/ai/tasks/actions/ChangeCurrentCombatActionToNextActionTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

Engine::Task<void> ChangeCurrentCombatActionToNextActionTask::DoAction(Engine::CancellationToken) {
  if (HasUnitAndAI()) boardUnit()->ChangeCurrentCombatActionToNext();
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
