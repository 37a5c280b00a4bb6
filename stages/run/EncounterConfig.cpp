/*
 * Answers questions about a room from its designer-written fields: it clamps the summon draw,
 * turns mock unit configs into spawn arguments and resolves the win-condition card through the
 * card service. The fields stay as they were read, so summonDrawCount itself may lie outside the
 * range its getter returns.
 */
#include "stages/run/EncounterConfig.hpp"

#include <algorithm>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

int32_t EncounterConfig::SummonDrawCount() const {
  // Zero and negative counts land here too and give 1; 2 and 3 pass unchanged, and 7 becomes 3.
  if (summonDrawCount < 2) return MINIMUM_SUMMON_DRAW_QUANTITY;
  return std::min(summonDrawCount, MAXIMUM_SUMMON_DRAW_QUANTITY);
}

// Does not look at useMockPlayerUnits, so a caller has to test that flag itself.
std::vector<MockGameplayBoardUnitArgs> EncounterConfig::MockPlayerUnits() const {
  std::vector<MockGameplayBoardUnitArgs> units;
  for (const auto& config : mockPlayerUnitsConfigs) units.emplace_back(config);
  return units;
}

std::vector<MockGameplayBoardUnitArgs> EncounterConfig::MockEnemyUnits() const {
  std::vector<MockGameplayBoardUnitArgs> units;
  // The argument constructors are explicit, so emplace_back is needed; push_back(config) would not
  // compile.
  for (const auto& config : mockEnemyUnitsConfigs) units.emplace_back(config);
  return units;
}

bool EncounterConfig::TryGetWinConditionUnitCard(std::shared_ptr<UnitCard>& unitCard) const {
  // Cleared first so that no earlier value of the caller's pointer survives a false return or a
  // missing service.
  unitCard = nullptr;
  if (!HasWinConditionUnit() || !winConditionUnitConfig || !winConditionUnitConfig->unitConfig) return false;
  if (auto cards = ServiceLocator::GameServices::GetService<ICardService>()) {
    cards->TryGetUnitCard(*winConditionUnitConfig->unitConfig, unitCard);
  }
  // True says only that the room names a unit, so callers must still check unitCard for null.
  return true;
}

void EncounterConfig::Deserialize(const Engine::FieldReader& fields) {
  Asset::Deserialize(fields);
  fields.Read("winCondition", winCondition);
  fields.Read("winConditionUnitConfig", winConditionUnitConfig);
  fields.Read("baseMaxSummonCount", baseMaxSummonCount);
  fields.Read("summonDrawCount", summonDrawCount);
  fields.Read("useMockPlayerUnits", useMockPlayerUnits);
  fields.Read("mockPlayerUnitsConfigs", mockPlayerUnitsConfigs);
  fields.Read("useMockEnemyUnits", useMockEnemyUnits);
  fields.Read("mockEnemyUnitsConfigs", mockEnemyUnitsConfigs);
  fields.Read("debugAutoPlay", debugAutoPlay);
}

}  // namespace Vantorel
