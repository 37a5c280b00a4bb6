/*
 * Picks what autoplay could open, upgrade or equip from the credits, the remote prices and the
 * card service, and leaves acting on the choice to the caller. The deck functions take the deck as
 * an argument, so one list can serve several questions. IsStronger gives the order by which
 * CardToReplace finds the weakest deck card and CardToEquip the best candidate.
 */
#include "meta_view/hub/MetaAutoPlayChoices.hpp"

#include <algorithm>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/IncreaseStatus.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

bool MetaAutoPlayChoices::CanOpenABoxWithTokens() {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();
  // Without credits, remote config or a price table the answer is no.
  if (!credits || !remoteConfig) return false;
  auto configs = remoteConfig->GetValue<Meta::Gacha::GachaRemoteConfigs>(Meta::Gacha::GachaRemoteConfigs::RemoteConfigKey);
  if (!configs) return false;
  for (const auto& [box, prices] : configs->GachaNameToConfigDict) {
    const BrannicGames::CreditAmount& price = prices.DefaultGachaPrice;
    // Entries priced 0 or less are passed over, so they cannot make the answer true by themselves.
    if (price.Amount() > 0 && credits->PlayerHasCredits(std::vector<BrannicGames::CreditAmount>{price})) return true;
  }
  return false;
}

MetaAutoPlayChoices::Cards MetaAutoPlayChoices::CurrentDeck() {
  auto cards = GameServices::GetService<ICardService>();
  return cards ? cards->GetCurrentDeck().Cards() : Cards{};
}

namespace {

// Compares config ids rather than pointers, so a card is recognised even if the deck and the
// cached list hold separate objects for it. Empty entries are skipped.
bool IsInDeck(const MetaAutoPlayChoices::Cards& deck, const std::string& cardId) {
  return std::any_of(deck.begin(), deck.end(), [&](const auto& card) { return card && card->CardConfig()->ID() == cardId; });
}

// Rarer first, then higher rank, then higher level.
bool IsStronger(const UnitCard& a, const UnitCard& b) {
  // Each later value counts only on a tie: a rarer card at rank 0 beats a commoner one at rank 5.
  // Of two cards equal in all three, neither is stronger, and the callers settle ties by that.
  if (a.Rarity() != b.Rarity()) return a.Rarity() > b.Rarity();
  if (a.PlayerCardRank().ZeroBasedValue() != b.PlayerCardRank().ZeroBasedValue()) {
    return a.PlayerCardRank().ZeroBasedValue() > b.PlayerCardRank().ZeroBasedValue();
  }
  return a.PlayerCardLevel().ZeroBasedValue() > b.PlayerCardLevel().ZeroBasedValue();
}

}  // namespace

std::shared_ptr<UnitCard> MetaAutoPlayChoices::CardToReplace(const Cards& deck) {
  std::shared_ptr<UnitCard> weakest;
  for (const auto& card : deck) {
    // The negated test lets an equal card take over: with A and B equal, A is taken first, then B,
    // because B is not stronger than A.
    if (card && (!weakest || !IsStronger(*card, *weakest))) weakest = card;
  }
  return weakest;
}

std::shared_ptr<UnitCard> MetaAutoPlayChoices::CardToEquip(const Cards& deck) {
  auto cards = GameServices::GetService<ICardService>();
  const std::shared_ptr<UnitCard> replaced = CardToReplace(deck);
  // A deck without cards ends here, since the loop below reads the rarity of the card to replace.
  if (!cards || !replaced) return nullptr;
  std::shared_ptr<UnitCard> best;
  for (const auto& card : cards->GetAllCachedUnitCards()) {
    if (!card) continue;
    const std::string& id = card->CardConfig()->ID();
    if (Inventory::CardInventoryScreenView::IsExcludedCardId(id) || !cards->IsCardOwned(id) || IsInDeck(deck, id)) continue;
    // Only rarity counts against the replaced card: one of the same rarity is refused even at a
    // higher rank or level.
    if (card->Rarity() <= replaced->Rarity()) continue;
    if (!best || IsStronger(*card, *best)) best = card;
  }
  return best;
}

std::shared_ptr<UnitCard> MetaAutoPlayChoices::NextDeckCardToUpgrade(const Cards& deck) {
  auto cards = GameServices::GetService<ICardService>();
  if (!cards) return nullptr;
  std::shared_ptr<UnitCard> lowestLevel;
  for (const auto& card : deck) {
    if (!card || !cards->IsCardOwned(card->CardConfig()->ID())) continue;
    // Returning at once lets a rank-up win over a level-up found earlier: if the first card can
    // gain a level and the third a rank, the third is returned.
    if (card->CanIncreaseRank() == IncreaseStatus::Successful) return card;
    if (card->CanIncreaseLevel() != IncreaseStatus::Successful) continue;
    if (!lowestLevel || card->PlayerCardLevel().ZeroBasedValue() < lowestLevel->PlayerCardLevel().ZeroBasedValue()) {
      lowestLevel = card;
    }
  }
  return lowestLevel;
}

// Both numbers are zero-based: id "c7" at level value 3 and rank value 1 gives "c7/3/1". The
// slashes keep level 1, rank 12 apart from level 11, rank 2.
std::string MetaAutoPlayChoices::ProgressKey(const UnitCard& card) {
  return card.CardConfig()->ID() + "/" + std::to_string(card.PlayerCardLevel().ZeroBasedValue()) + "/" +
         std::to_string(card.PlayerCardRank().ZeroBasedValue());
}

}  // namespace Vantorel::View::HUB
