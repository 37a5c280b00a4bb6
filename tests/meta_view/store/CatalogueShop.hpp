/*
 * Stands in for the shop in memory, with public fields through which a test sets the answers and
 * reads back the buys. Buying by id looks the buyable up and passes it to the other overload,
 * where the buy is recorded and a refusal is looked up. The tasks are already complete when
 * returned, so no result has to be waited for.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IShop.hpp"

namespace Vantorel::Testing::MetaView {

// A catalogue in the test's order; a buy succeeds unless the test gave a reason to refuse it,
// and every buy is kept.
class CatalogueShop final : public BrannicGames::Shop::IShop {
 public:
  using BuyResult = BrannicGames::Shop::BuyResult;
  using IBuyable = BrannicGames::Shop::IBuyable;

  std::vector<std::shared_ptr<IBuyable>> catalogue;
  // Reasons by buyable id; an entry refuses every buy of that id until the test removes it.
  std::map<std::string, std::string> refusals;
  std::vector<std::string> bought;

  Engine::Task<BuyResult> Buy(const std::string& id) override {
    std::shared_ptr<IBuyable> found;
    // An unknown id stops here and is not recorded in bought.
    if (!TryGetBuyableById(id, found)) return Engine::Tasks::FromResult(BuyResult(nullptr, BuyResult::BuyableNotFound));
    return Buy(found);
  }
  Engine::Task<BuyResult> Buy(std::shared_ptr<IBuyable> buyable) override {
    // Recorded before the refusal is looked up, so refused buys count too.
    bought.push_back(buyable->Id());
    auto refusal = refusals.find(buyable->Id());
    if (refusal != refusals.end()) return Engine::Tasks::FromResult(BuyResult(buyable, refusal->second));
    return Engine::Tasks::FromResult(BuyResult(buyable));
  }
  BrannicGames::Shop::PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IBuyable>&) override { return {}; }
  bool TryGetBuyableById(const std::string& id, std::shared_ptr<IBuyable>& buyable) const override {
    for (const auto& item : catalogue) {
      // With duplicate ids the first one added wins.
      if (item->Id() == id) {
        buyable = item;
        return true;
      }
    }
    return false;
  }
  bool TryGetBuyableByPredicate(const std::function<bool(const IBuyable&)>&, std::shared_ptr<IBuyable>&) const override {
    return false;
  }
  void AddBuyable(std::shared_ptr<IBuyable> buyable) override { catalogue.push_back(std::move(buyable)); }
  Engine::Task<void> Reset() override { return Engine::Tasks::CompletedTask(); }
  std::vector<std::shared_ptr<IBuyable>> GetBuyables() const override { return catalogue; }
  using IShop::GetBuyablesOfType;
  using IShop::TryGetBuyableById;
};

}  // namespace Vantorel::Testing::MetaView
