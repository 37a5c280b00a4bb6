#pragma once

#include <memory>
#include <string>

#include "economy/credits/ICredits.hpp"
#include "economy/shop/CreditBuyable.hpp"
#include "economy/shop/IBuyStrategy.hpp"

namespace BrannicGames::Shop {

// The built-in strategy "credit": pays the price in credits and grants the buyable's credits in
// one exchange, or refuses with "NotEnoughCredits" and changes nothing.
class CreditBuyStrategy : public BuyStrategy<ICreditBuyable> {
 public:

  explicit CreditBuyStrategy(std::shared_ptr<ICredits> credits) : credits(std::move(credits)) {}

  using BuyStrategy<ICreditBuyable>::Buy;
  using BuyStrategy<ICreditBuyable>::IsAvailableForBuying;
  Engine::Task<BuyResult> Buy(std::shared_ptr<ICreditBuyable> buyable) override;
  // Consumables always; anything else only while the player lacks what it grants.
  PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<ICreditBuyable>& buyable) override;
  std::string StrategyID() const override { return CreditBuyable::CreditStrategyId; }

  static std::string Placement(const IBuyable& buyable) { return "shop_buy_" + buyable.Id(); }

 private:
  std::shared_ptr<ICredits> credits;
};

}  // namespace BrannicGames::Shop
