#pragma once

#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// Chases the current target into the current action's range. A question despite its name, so
// that a selector can leave by True when the unit arrived and by False when the chase gave up.
// The run's cancellation ends the chase with Engine::OperationCanceledException.
class MoveToTargetActionTask final : public Conditionals::UnitConditionalTask {
 public:
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
