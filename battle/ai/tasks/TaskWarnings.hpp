#pragma once

#include <string>

namespace Vantorel::Core::Units::AI::Tasks {

// Logged when a task needs the unit's current combat action and the unit has none.
void WarnNoCurrentAction(const std::string& taskName);

}  // namespace Vantorel::Core::Units::AI::Tasks
