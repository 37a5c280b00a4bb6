#pragma once

#include <string>
#include <vector>

#include "economy/credits/CreditAmount.hpp"
#include "economy/shop/BuyableType.hpp"

namespace BrannicGames::Shop {

// Something the shop sells: its id (unique in the catalogue), what a buy grants, and the id of
// the strategy that sells it.
class IBuyable {
 public:
  virtual ~IBuyable() = default;

  virtual const std::string& Id() const = 0;
  virtual const std::vector<CreditAmount>& CreditsToAdd() const = 0;
  virtual const std::string& StrategyID() const = 0;
  virtual BuyableType Type() const = 0;
  // Its text in log lines: the id.
  virtual std::string ToString() const { return Id(); }
};

// A buyable paid for with credits.
class ICreditBuyable : public virtual IBuyable {
 public:
  virtual const std::vector<CreditAmount>& Price() const = 0;
};

}  // namespace BrannicGames::Shop
