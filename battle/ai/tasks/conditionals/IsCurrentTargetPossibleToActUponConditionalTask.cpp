/*
 * Passes the unit's current action to the AI, which judges its own current target against it; the
 * answer is a finished task.
 */
#include "battle/ai/tasks/conditionals/IsCurrentTargetPossibleToActUponConditionalTask.hpp"

#include "battle/ai/tasks/TaskWarnings.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> IsCurrentTargetPossibleToActUponConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  const auto action = boardUnit()->currentAction();
  // The AI takes the action by reference, so a missing one must end here, with a warning and
  // false.
  if (!action) {
    WarnNoCurrentAction(ToString());
    return Engine::Tasks::FromResult(false);
  }
  return Engine::Tasks::FromResult(ai()->IsCurrentTargetPossibleToActUpon(*action));
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
