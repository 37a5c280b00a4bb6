/*
 * Runs the unit's current action against the AI's current target and finishes when that execution
 * does, discarding its bool result.
 */
#include "battle/ai/tasks/actions/ExecuteCurrentCombatActionActionTask.hpp"

#include <utility>

#include "battle/units/BoardUnit.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

Engine::Task<void> ExecuteCurrentCombatActionActionTask::DoAction(Engine::CancellationToken) {
  if (!HasUnitAndAI()) co_return;
  BoardUnit* unit = boardUnit();
  // The target is read once, before the action starts.
  Engine::Ref<BoardUnit> target(ai()->currentTarget());
  Engine::Task<bool> execution = unit->TryExecuteCurrentAction(std::move(target));
  co_await execution;
}

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
