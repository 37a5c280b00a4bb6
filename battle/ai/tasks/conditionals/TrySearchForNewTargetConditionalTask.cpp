/*
 * Has the AI search a target for the unit's current action and returns whether it succeeded; with
 * no current action it warns and answers false without searching.
 */
#include "battle/ai/tasks/conditionals/TrySearchForNewTargetConditionalTask.hpp"

#include "battle/ai/tasks/TaskWarnings.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> TrySearchForNewTargetConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  const auto action = boardUnit()->currentAction();
  if (!action) {
    WarnNoCurrentAction(ToString());
    return Engine::Tasks::FromResult(false);
  }
  // Only fills the out parameter; it is dropped on return.
  Engine::Ref<BoardUnit> chosenTarget;
  return Engine::Tasks::FromResult(ai()->TrySearchForNewTarget(*action, chosenTarget));
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
