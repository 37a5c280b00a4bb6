/*
 * Wraps the AI's own CanAct answer in a finished task, so nothing is awaited; without unit or AI
 * the answer is false.
 */
#include "battle/ai/tasks/conditionals/CanUnitActConditionalTask.hpp"

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

Engine::Task<bool> CanUnitActConditionalTask::DoConditionalTask(Engine::CancellationToken) {
  if (!HasUnitAndAI()) return Engine::Tasks::FromResult(false);
  return Engine::Tasks::FromResult(ai()->CanAct());
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
