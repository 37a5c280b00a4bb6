#pragma once

#include "battle/ai/tasks/UnitActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// Uses the current action on the current target and waits for the action to end. Whether it
// was used (a lost target or missing mana refuse it) is not looked at.
class ExecuteCurrentCombatActionActionTask final : public UnitActionTask {
 public:
  Engine::Task<void> DoAction(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
