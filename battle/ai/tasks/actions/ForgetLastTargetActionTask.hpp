#pragma once

#include "battle/ai/tasks/UnitActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// Drops the AI's current target.
class ForgetLastTargetActionTask final : public UnitActionTask {
 public:
  Engine::Task<void> DoAction(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
