/*
 * Sells credit buyables through a single exchange on the shared credits, and judges availability
 * from the player's balances.
 */
#include "economy/shop/CreditBuyStrategy.hpp"

namespace BrannicGames::Shop {

Engine::Task<BuyResult> CreditBuyStrategy::Buy(std::shared_ptr<ICreditBuyable> buyable) {
  // Runs before the move below, which leaves buyable empty; price, grant and placement are all
  // read from it here.
  const bool exchanged = credits->ExchangeCredits(buyable->Price(), buyable->CreditsToAdd(), Placement(*buyable));
  std::shared_ptr<IBuyable> bought = std::move(buyable);
  if (exchanged) return Engine::Tasks::FromResult(BuyResult(std::move(bought)));
  return Engine::Tasks::FromResult(BuyResult(std::move(bought), BuyResult::NotEnoughCredits));
}

PurchaseAvailability CreditBuyStrategy::IsAvailableForBuying(const std::shared_ptr<ICreditBuyable>& buyable) {
  if (buyable->Type() == BuyableType::Consumable) return PurchaseAvailability::Available;
  // Looks at what the buyable grants, not its price, so Available does not mean affordable.
  return credits->PlayerHasCredits(buyable->CreditsToAdd()) ? PurchaseAvailability::Unavailable
                                                            : PurchaseAvailability::Available;
}

}  // namespace BrannicGames::Shop
