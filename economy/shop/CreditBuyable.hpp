#pragma once

#include <string>
#include <vector>

#include "economy/shop/Buyable.hpp"

namespace BrannicGames::Shop {

// A designer-authored exchange of credits ("Price") for credits ("creditsToAdd"), sold by the
// built-in "credit" strategy.
class CreditBuyable : public Buyable, public ICreditBuyable {
 public:
  static constexpr const char* CreditStrategyId = "credit";

  void Deserialize(const Engine::FieldReader& fields) override;

  const std::vector<CreditAmount>& CreditsToAdd() const override { return creditsToAdd; }
  const std::string& StrategyID() const override { return strategyId; }
  BuyableType Type() const override { return type; }
  const std::vector<CreditAmount>& Price() const override { return price; }

 private:
  BuyableType type = BuyableType::Consumable;
  std::vector<CreditAmount> price;
  std::vector<CreditAmount> creditsToAdd;
  const std::string strategyId = CreditStrategyId;
};

}  // namespace BrannicGames::Shop
