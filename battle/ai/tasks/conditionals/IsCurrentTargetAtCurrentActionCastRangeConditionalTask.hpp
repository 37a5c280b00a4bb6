#pragma once

#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

// Whether the current target lies within the current action's cast range. Without a current
// target the answer is false, with a warning.
class IsCurrentTargetAtCurrentActionCastRangeConditionalTask final : public UnitConditionalTask {
 public:
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
