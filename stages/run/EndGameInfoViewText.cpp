/*
 * Turns a finished run's raw numbers into display values, keeping nothing between calls but a
 * compiled pattern.
 */
#include "stages/run/EndGameInfoViewText.hpp"

#include <regex>

namespace Vantorel {

EndGameInfoViewText EndGameInfoViewText::Take(int32_t currentRoomIndex, int32_t lastRoomIndex,
                                              float cumulativeEnemyDamageReceived, float cumulativePlayerDamageReceived,
                                              bool isVictory, const std::string& stageAssetName) {
  EndGameInfoViewText text;
  text.CurrentRoomNumber = currentRoomIndex + 1;
  text.LastRoomNumber = lastRoomIndex + 1;
  // The sides swap here: what the enemies received is what the player dealt. The cast drops the
  // fraction, so 99.9 becomes 99.
  text.DamageDealtPlayer = static_cast<int32_t>(cumulativeEnemyDamageReceived);
  text.DamageDealtEnemy = static_cast<int32_t>(cumulativePlayerDamageReceived);
  text.VictoryEndGame = isVictory;
  text.CurrentStageIdentifier = GetStageIdentifier(stageAssetName);
  return text;
}

std::string EndGameInfoViewText::GetStageIdentifier(const std::string& stageAssetName) {
  static const std::regex digits("\\d+");
  std::smatch match;
  // The search accepts digits anywhere in the name; regex_match would demand a name made of digits
  // alone.
  if (std::regex_search(stageAssetName, match, digits)) return match.str();
  return "MOCK";
}

}  // namespace Vantorel
