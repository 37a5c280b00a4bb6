#pragma once

#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

// Whether the current target exists, is valid, belongs to the team the current action searches
// and lies within its cast range.
class IsCurrentTargetPossibleToActUponConditionalTask final : public UnitConditionalTask {
 public:
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
