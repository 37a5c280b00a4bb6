/*
 * Reads the unit's answer about its current action and changes nothing here: dropping the target
 * is left to others. Without unit or AI the answer is false.
 */
#include "battle/ai/tasks/conditionals/ShouldForgetLastTargetWithCurrentActionConditionalTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> ShouldForgetLastTargetWithCurrentActionConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  return Engine::Tasks::FromResult(boardUnit()->ShouldForgetLastTargetWithCurrentAction());
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
