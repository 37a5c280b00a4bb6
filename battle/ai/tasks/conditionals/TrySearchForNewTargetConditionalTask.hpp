#pragma once

#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

// Chooses a new target for the current action; true when one was found. The found target, or
// none, becomes the AI's current target.
class TrySearchForNewTargetConditionalTask final : public UnitConditionalTask {
 public:
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
