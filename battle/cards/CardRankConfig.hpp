#pragma once

#include <cstdint>

#include "app_core/data_structures/MultiBaseInt.hpp"

namespace Vantorel {

// One rank of the card rank table.
class CardRankConfig {
 public:
  CardRankConfig(int32_t RankCardsRequired, DataStructures::MultiBaseInt LevelCap, float BaseStatBonus,
                 float LevelUpBonus)
      : RankCardsRequired(RankCardsRequired),
        LevelCap(LevelCap),
        BaseStatBonus(BaseStatBonus),
        LevelUpBonus(LevelUpBonus) {}

  // Card copies a rank-up from this rank costs.
  int32_t RankCardsRequired;
  // The highest level at this rank, zero-based (the configuration text gives it one-based).
  DataStructures::MultiBaseInt LevelCap;
  float BaseStatBonus;
  // Factor on the level's BaseUpgrade in the multiplier.
  float LevelUpBonus;
};

}  // namespace Vantorel
