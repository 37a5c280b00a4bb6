#pragma once

#include "battle/ai/tasks/UnitActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// Takes the unit back to its first combat action.
class ResetActionListOrderActionTask final : public UnitActionTask {
 public:
  Engine::Task<void> DoAction(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
