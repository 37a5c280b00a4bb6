/*
 * Does for conditions what the action base does for actions: Init reads the unit and AI from the
 * extra data, and ToString strips the conditional suffix.
 */
#include "battle/ai/tasks/UnitConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

void UnitConditionalTask::Init(const ReflectionDataDictionary&, const ExtraDataDictionary& extraData) {
  context_.Read(extraData);
}

std::string UnitConditionalTask::ToString() const { return ShortTaskText(ConditionalTask::ToString(), "ConditionalTask)"); }

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
