#pragma once

#include <memory>
#include <vector>

#include "battle/cards/EnemyCardDeck.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel {

class UnitCard;

// A stage's enemy deck as a content asset.
//   {"$type": "EnemyCardDeckConfig", "address": "decks/stage_01",
//    "enemyCardDeck": {"enemyCardConfigs": [{"cardConfig": {"$ref": "cards/001"}, "power": 1}]}}
class EnemyCardDeckConfig : public Engine::Asset {
 public:
  const EnemyCardDeck& Deck() const { return enemyCardDeck_; }
  std::vector<std::shared_ptr<UnitCardConfig>> CardConfigs() const { return enemyCardDeck_.CardConfigs(); }
  // The unit cards of the configurations, as the card service knows them (others left out).
  std::vector<std::shared_ptr<UnitCard>> Cards() const;
  int Size() const { return static_cast<int>(enemyCardDeck_.enemyCardConfigs.size()); }
  // The entry at the zero-based index, or false when the index is outside the deck.
  bool TryGetEnemyCardConfig(int deckIndex, EnemyCardConfig& config) const;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  EnemyCardDeck enemyCardDeck_;
};

}  // namespace Vantorel
