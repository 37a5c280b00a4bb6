#pragma once

#include <memory>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/stage_link/UnitCardConfig.hpp"

namespace Vantorel {

// A card of the player's collection, as the battle sees it: its configuration. The card work
// adds the persisted level and rank.
class UnitCard {
 public:
  // std::invalid_argument for a null configuration.
  explicit UnitCard(std::shared_ptr<UnitCardConfig> cardConfig);

  const std::shared_ptr<UnitCardConfig>& CardConfig() const { return cardConfig_; }
  ::Vantorel::Rarities Rarity() const { return cardConfig_->Rarity(); }

  // A new combat action for each of the tier's action arguments, in order; none for a tier the
  // card does not configure (which the configuration logs).
  std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> GetCombatActions(DataStructures::MultiBaseInt tier) const;

 private:
  std::shared_ptr<UnitCardConfig> cardConfig_;
};

}  // namespace Vantorel
