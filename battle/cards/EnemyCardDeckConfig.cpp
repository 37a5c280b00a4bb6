/*
 * Loads a stage's enemy cards with their power and hands them out by deck index, as configurations
 * or as unit cards. The unit cards come from the card service on each call.
 */
#include "battle/cards/EnemyCardDeckConfig.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void EnemyCardConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("cardConfig", cardConfig);
  fields.Read("power", power);
}

std::vector<std::shared_ptr<UnitCardConfig>> EnemyCardDeck::CardConfigs() const {
  std::vector<std::shared_ptr<UnitCardConfig>> configs;
  configs.reserve(enemyCardConfigs.size());
  // Null configurations are copied too, so positions in the new list match the deck indices.
  for (const auto& entry : enemyCardConfigs) configs.push_back(entry.cardConfig);
  return configs;
}

void EnemyCardDeck::Deserialize(const Engine::FieldReader& fields) { fields.Read("enemyCardConfigs", enemyCardConfigs); }

std::vector<std::shared_ptr<UnitCard>> EnemyCardDeckConfig::Cards() const {
  std::vector<std::shared_ptr<UnitCard>> cards;
  if (auto service = ServiceLocator::GameServices::GetService<ICardService>()) service->TryGetUnitCardList(CardConfigs(), cards);
  return cards;
}

bool EnemyCardDeckConfig::TryGetEnemyCardConfig(int deckIndex, EnemyCardConfig& config) const {
  // Valid indices for three cards are 0 to 2. Negative ones must be refused before the cast to
  // size_t, which would wrap them to huge values; config is left untouched on false.
  if (deckIndex < 0 || deckIndex >= Size()) return false;
  config = enemyCardDeck_.enemyCardConfigs[static_cast<size_t>(deckIndex)];
  return true;
}

void EnemyCardDeckConfig::Deserialize(const Engine::FieldReader& fields) { fields.Read("enemyCardDeck", enemyCardDeck_); }

}  // namespace Vantorel
