#pragma once

#include "battle/ai/tasks/UnitActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// Moves the unit on to its next combat action, wrapping round to the first.
class ChangeCurrentCombatActionToNextActionTask final : public UnitActionTask {
 public:
  Engine::Task<void> DoAction(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
