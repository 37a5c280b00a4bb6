/*
 * Fills the shared unit context from the graph's extra data at Init, ignoring the reflection data,
 * and shortens the task's display text.
 */
#include "battle/ai/tasks/UnitActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

void UnitActionTask::Init(const ReflectionDataDictionary&, const ExtraDataDictionary& extraData) {
  context_.Read(extraData);
}

std::string UnitActionTask::ToString() const { return ShortTaskText(ActionTask::ToString(), "ActionTask)"); }

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
