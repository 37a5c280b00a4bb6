#include "meta_view/hub/MetaAutoPlayChoices.hpp"

#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/IncreaseStatus.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

bool MetaAutoPlayChoices::CanOpenABoxWithTokens() {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();
  if (!credits || !remoteConfig) return false;
  auto configs = remoteConfig->GetValue<Meta::Gacha::GachaRemoteConfigs>(Meta::Gacha::GachaRemoteConfigs::RemoteConfigKey);
  if (!configs) return false;
  for (const auto& [box, prices] : configs->GachaNameToConfigDict) {
    const BrannicGames::CreditAmount& price = prices.DefaultGachaPrice;
    if (price.Amount() > 0 && credits->PlayerHasCredits(std::vector<BrannicGames::CreditAmount>{price})) return true;
  }
  return false;
}

std::shared_ptr<UnitCard> MetaAutoPlayChoices::NextDeckCardToUpgrade() {
  auto cards = GameServices::GetService<ICardService>();
  if (!cards) return nullptr;
  std::shared_ptr<UnitCard> lowestLevel;
  for (const auto& card : cards->GetCurrentDeck().Cards()) {
    if (!card || !cards->IsCardOwned(card->CardConfig()->ID())) continue;
    if (card->CanIncreaseRank() == IncreaseStatus::Successful) return card;
    if (card->CanIncreaseLevel() != IncreaseStatus::Successful) continue;
    if (!lowestLevel || card->PlayerCardLevel().ZeroBasedValue() < lowestLevel->PlayerCardLevel().ZeroBasedValue()) {
      lowestLevel = card;
    }
  }
  return lowestLevel;
}

std::string MetaAutoPlayChoices::ProgressKey(const UnitCard& card) {
  return card.CardConfig()->ID() + "/" + std::to_string(card.PlayerCardLevel().ZeroBasedValue()) + "/" +
         std::to_string(card.PlayerCardRank().ZeroBasedValue());
}

}  // namespace Vantorel::View::HUB
