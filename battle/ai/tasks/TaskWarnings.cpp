/*
 * Gives tasks one shared wording for a missing combat action, logged as a warning under the AI tag
 * with the caller's name in front.
 */
#include "battle/ai/tasks/TaskWarnings.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "battle/locator/BattleLogger.hpp"

namespace Vantorel::Core::Units::AI::Tasks {

void WarnNoCurrentAction(const std::string& taskName) {
  BattleLogger()->LogWarning(BrannicGames::GameLogTags::AI, taskName + ": the unit has no current combat action");
}

}  // namespace Vantorel::Core::Units::AI::Tasks
