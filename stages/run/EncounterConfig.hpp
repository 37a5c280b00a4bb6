#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/content/Asset.hpp"
#include "stages/run/BoardUnitConfigs.hpp"
#include "stages/run/WinCondition.hpp"

namespace Vantorel {

class UnitCard;

// What a room holds besides its enemies: how it is won, the player's summons and, for tests,
// fixed units in place of the real ones.
//   {"$type": "EncounterConfig", "address": "Stages/Encounters/Standard",
//    "winCondition": {"winConditionType": "AllUnits"}, "baseMaxSummonCount": 3, "summonDrawCount": 3}
class EncounterConfig final : public Engine::Asset {
 public:
  static constexpr int32_t MINIMUM_SUMMON_DRAW_QUANTITY = 1;
  static constexpr int32_t MAXIMUM_SUMMON_DRAW_QUANTITY = 3;

  WinConditionArgs winCondition;
  std::optional<EnemyBoardUnitConfig> winConditionUnitConfig;
  int32_t baseMaxSummonCount = 0;
  int32_t summonDrawCount = 3;
  bool useMockPlayerUnits = false;
  std::vector<MockPlayerBoardUnitConfig> mockPlayerUnitsConfigs;
  bool useMockEnemyUnits = false;
  std::vector<MockEnemyBoardUnitConfig> mockEnemyUnitsConfigs;
  bool debugAutoPlay = false;

  WinConditionType WinCondition() const { return winCondition.GetWinConditionType(); }
  bool HasWinConditionUnit() const { return WinCondition() == WinConditionType::SpecificUnit; }
  bool UseMockPlayerUnits() const { return useMockPlayerUnits; }
  bool UseMockEnemyUnits() const { return useMockEnemyUnits; }
  int32_t BaseMaxSummonCount() const { return baseMaxSummonCount; }
  // Cards offered per summon: at most 3, at least 1.
  int32_t SummonDrawCount() const;
  std::vector<MockGameplayBoardUnitArgs> MockPlayerUnits() const;
  std::vector<MockGameplayBoardUnitArgs> MockEnemyUnits() const;
  // False unless the room is won by one specific unit whose card is named; then the player's
  // card of it (none when not owned) and true.
  bool TryGetWinConditionUnitCard(std::shared_ptr<UnitCard>& unitCard) const;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
