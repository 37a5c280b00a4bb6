/*
 * Turns a card's level and rank into one multiplier for its tier attributes. Both instance
 * overloads end in the static GetAttributesController, which takes the multiplier from
 * GetCardProgressionBonus and hands it to MultipliedAttributes for the Player team. The card
 * service must be registered before any of this is called.
 */
#include "battle/cards/PlayerUnitCardProgression.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

std::string PlayerUnitCardProgression::ToString() const {
  return Engine::Format("L{0}-R{1}", Level.OneBasedValue(), Rank.OneBasedValue());
}

std::shared_ptr<Core::Attributes::IAttributesController> PlayerUnitCardProgression::GetProgressionAttributesController(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const {
  return GetAttributesController(cardConfig, tier, Level, Rank);
}

std::shared_ptr<Core::Attributes::IAttributesController> PlayerUnitCardProgression::GetProgressionAttributesController(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, int levelDiff, int rankDiff) const {
  // The sums are temporaries, so a preview leaves this object's Level and Rank as they were; the
  // differences are not range-checked here.
  return GetAttributesController(cardConfig, tier, Level + levelDiff, Rank + rankDiff);
}

float PlayerUnitCardProgression::GetCardProgressionBonus(DataStructures::MultiBaseInt level, Rarities rarity,
                                                         DataStructures::MultiBaseInt rank) {
  auto service = ServiceLocator::GameServices::GetService<ICardService>();
  if (!service) throw std::logic_error("PlayerUnitCardProgression: the card service is not registered");
  const CardLevelConfig levelConfig = service->GetLevelConfig(level);
  const CardRankConfig rankConfig = service->GetRankConfig(rarity, rank);
  // With BaseUpgrade 1.5, BaseStatBonus 0.25 and LevelUpBonus 0.5 this is 1.5 + 0.25 + 0.75 = 2.5.
  // Float sums depend on their order, and a last-bit difference can move a rounded-up attribute by
  // one.
  float bonus = levelConfig.BaseUpgrade;
  bonus += rankConfig.BaseStatBonus;
  bonus += levelConfig.BaseUpgrade * rankConfig.LevelUpBonus;
  return bonus;
}

std::shared_ptr<Core::Attributes::IAttributesController> PlayerUnitCardProgression::GetAttributesController(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier, DataStructures::MultiBaseInt level,
    DataStructures::MultiBaseInt rank) {
  const float bonus = GetCardProgressionBonus(level, cardConfig.Rarity(), rank);
  return MultipliedAttributes(cardConfig, tier, Core::Units::Teams::Teams::Player, bonus);
}

}  // namespace Vantorel
