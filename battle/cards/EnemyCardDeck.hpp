#pragma once

#include <memory>
#include <vector>

#include "battle/cards/EnemyCardConfig.hpp"

namespace Vantorel {

// The enemy cards of a stage in deck order; room profiles address them by zero-based index.
struct EnemyCardDeck {
  std::vector<EnemyCardConfig> enemyCardConfigs;

  const std::vector<EnemyCardConfig>& EnemyCardConfigs() const { return enemyCardConfigs; }
  // The card configuration of every entry, in deck order, as a new list.
  std::vector<std::shared_ptr<UnitCardConfig>> CardConfigs() const;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace Vantorel
