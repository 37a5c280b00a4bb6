/*
 * Reads the unit and AI a task works on, words the warning when one is absent, and trims task
 * names for display.
 */
#include "battle/ai/tasks/UnitTaskContext.hpp"

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::Units::AI::Tasks {

void UnitTaskContext::Read(const ExtraDataDictionary& extraData) {
  boardUnit = Engine::Ref<BoardUnit>(ReadExtraData<BoardUnit*>(extraData, Constants::GameConstants::AIParams::UnitComponentKey));
  ai = ReadExtraData<IAI*>(extraData, Constants::GameConstants::AIParams::UnitAI);
}

void UnitTaskContext::WarnIncomplete(std::string_view taskName) const {
  // The unit is tested first, so when both are missing the warning names the board unit.
  BattleLogger()->LogWarning(BrannicGames::GameLogTags::AI,
                             std::string(taskName) + " has no " + (boardUnit ? "AI" : "board unit") + " to work on");
}

std::string ShortTaskText(const std::string& taskText, std::string_view baseSuffix) {
  const size_t lastDot = taskText.rfind('.');
  std::string text = lastDot == std::string::npos ? taskText : taskText.substr(lastDot + 1);
  // An empty suffix is found at every position and erases nothing, so the loop below would never
  // end.
  if (baseSuffix.empty()) return text;
  // The search resumes where the text was cut, since the following characters have moved down to
  // that position.
  for (size_t found = text.find(baseSuffix); found != std::string::npos; found = text.find(baseSuffix, found)) {
    text.erase(found, baseSuffix.size());
  }
  return text;
}

}  // namespace Vantorel::Core::Units::AI::Tasks
