#pragma once

#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

// Whether the AI may act now: active, and the living unit idle or walking.
class CanUnitActConditionalTask final : public UnitConditionalTask {
 public:
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
