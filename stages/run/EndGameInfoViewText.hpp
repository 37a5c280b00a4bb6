#pragma once

#include <cstdint>
#include <string>

namespace Vantorel {

// What the end-of-stage popup shows of a finished run, taken when the stage finishes.
struct EndGameInfoViewText {
  // The stage's rooms: where the run ended (one-based) and how many there are.
  int32_t CurrentRoomNumber = 0;
  int32_t LastRoomNumber = 0;
  // The damage the player's units dealt (taken by the enemies) and the damage the enemies dealt.
  int32_t DamageDealtPlayer = 0;
  int32_t DamageDealtEnemy = 0;
  bool VictoryEndGame = false;
  std::string CurrentStageIdentifier;

  // From the stage run's own numbers: its zero-based room indexes and the damage each side
  // received, truncated to whole points.
  static EndGameInfoViewText Take(int32_t currentRoomIndex, int32_t lastRoomIndex, float cumulativeEnemyDamageReceived,
                                  float cumulativePlayerDamageReceived, bool isVictory,
                                  const std::string& stageAssetName);

  // The first run of decimal digits in the stage asset's name ("Stage_12_B" shows "12"), or
  // "MOCK" for a name without digits.
  static std::string GetStageIdentifier(const std::string& stageAssetName);
};

}  // namespace Vantorel
