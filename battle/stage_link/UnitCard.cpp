/*
 * Turns a card's configuration into combat actions for a tier.
 */
#include "battle/stage_link/UnitCard.hpp"

#include <stdexcept>

namespace Vantorel {

UnitCard::UnitCard(std::shared_ptr<UnitCardConfig> cardConfig) : cardConfig_(std::move(cardConfig)) {
  // Tests the member, because the parameter has been moved from and is null by now.
  if (!cardConfig_) throw std::invalid_argument("UnitCard: a card needs its configuration");
}

std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> UnitCard::GetCombatActions(
    DataStructures::MultiBaseInt tier) const {
  std::vector<std::shared_ptr<Core::CombatActions::CombatAction>> actions;
  // The lookup takes the zero-based tier; a null result skips the loop, so the list is returned
  // empty.
  if (const auto* args = cardConfig_->CombatActionArgsArray(tier.ZeroBasedValue())) {
    actions.reserve(args->size());
    for (const CombatActionArgs& arg : *args) actions.push_back(arg.GetCombatAction());
  }
  return actions;
}

}  // namespace Vantorel
