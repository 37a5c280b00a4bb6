/*
 * Compares the distance between the logic positions of the unit and its target with the current
 * action's cast range. Whatever is missing for the measurement gives false, and the answer comes
 * back as a finished task.
 */
#include "battle/ai/tasks/conditionals/IsCurrentTargetAtCurrentActionCastRangeConditionalTask.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "battle/ai/VectorHelper.hpp"
#include "battle/ai/tasks/TaskWarnings.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> IsCurrentTargetAtCurrentActionCastRangeConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  // The target is checked before the action, so a unit lacking both warns only about the target.
  BoardUnit* target = ai()->currentTarget();
  if (!target) {
    // Measuring to no target cannot answer yes; the graph goes on by its False port.
    BattleLogger()->LogWarning(BrannicGames::GameLogTags::AI,
                               ToString() + ": '" + boardUnit()->gameObject().name() + "' has no current target");
    return Engine::Tasks::FromResult(false);
  }
  const auto action = boardUnit()->currentAction();
  // Without an action there is no cast range to compare with, and the call below would dereference
  // null.
  if (!action) {
    WarnNoCurrentAction(ToString());
    return Engine::Tasks::FromResult(false);
  }
  return Engine::Tasks::FromResult(VectorHelper::IsDistanceLessThanRange(
      boardUnit()->GetLogicPosition(), target->GetLogicPosition(), action->CastRange()));
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
