#pragma once

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/Rarities.hpp"
#include "battle/cards/UnitCardProgression.hpp"

namespace Vantorel {

// A player unit's attributes from its card's level and rank, as they were when the unit was
// made: the tier's base attributes times the player multiplier, each rounded up.
class PlayerUnitCardProgression final : public UnitCardProgression {
 public:
  PlayerUnitCardProgression(DataStructures::MultiBaseInt level, DataStructures::MultiBaseInt rank)
      : Level(level), Rank(rank) {}

  // "L{0}-R{1}", one-based.
  std::string ToString() const override;
  std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const override;
  // As above with the level and rank moved by the differences (an upgrade's preview).
  std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, int levelDiff, int rankDiff) const;

  // BaseUpgrade + BaseStatBonus + BaseUpgrade x LevelUpBonus of the card service's tables, in
  // 32-bit floats added in that order.
  static float GetCardProgressionBonus(DataStructures::MultiBaseInt level, Rarities rarity,
                                       DataStructures::MultiBaseInt rank);
  static std::shared_ptr<Core::Attributes::IAttributesController> GetAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, DataStructures::MultiBaseInt level,
      DataStructures::MultiBaseInt rank);

  DataStructures::MultiBaseInt Level;
  DataStructures::MultiBaseInt Rank;
};

}  // namespace Vantorel
