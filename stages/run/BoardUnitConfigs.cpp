/*
 * Fills the unit configs of an encounter from content fields and gives each side's config its card
 * progression. Each derived Deserialize runs its direct base's first, so a mock enemy reads
 * unitConfig and mergeTier, then enemyCardPower, then forceSpawnGridIndex. These functions are not
 * virtual: the static type at the call decides how many of the fields are read.
 */
#include "stages/run/BoardUnitConfigs.hpp"

#include "battle/cards/EnemyUnitCardProgression.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void BoardUnitConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("unitConfig", unitConfig);
  fields.Read("mergeTier", mergeTier);
}

// Makes a new progression from the power alone on each call, so two calls never share an object.
std::shared_ptr<UnitCardProgression> EnemyBoardUnitConfig::GetUnitCardProgression() const {
  return std::make_shared<EnemyUnitCardProgression>(enemyCardPower);
}

void EnemyBoardUnitConfig::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitConfig::Deserialize(fields);
  fields.Read("enemyCardPower", enemyCardPower);
}

std::shared_ptr<UnitCardProgression> PlayerBoardUnitConfig::GetUnitCardProgression() const {
  return unitCardProgression.GetUnitCardProgression();
}

void PlayerBoardUnitConfig::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitConfig::Deserialize(fields);
  fields.Read("unitCardProgression", unitCardProgression);
}

void MockEnemyBoardUnitConfig::Deserialize(const Engine::FieldReader& fields) {
  EnemyBoardUnitConfig::Deserialize(fields);
  fields.Read("forceSpawnGridIndex", forceSpawnGridIndex);
}

void MockPlayerBoardUnitConfig::Deserialize(const Engine::FieldReader& fields) {
  PlayerBoardUnitConfig::Deserialize(fields);
  fields.Read("forceSpawnGridIndex", forceSpawnGridIndex);
}

}  // namespace Vantorel
