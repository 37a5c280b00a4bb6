#pragma once

#include <memory>
#include <string>

#include "economy/shop/BuyResult.hpp"
#include "economy/shop/IBuyable.hpp"
#include "economy/shop/PurchaseAvailability.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Shop {

class IShop;

// Sells the buyables whose StrategyID is its own.
class IBuyStrategy {
 public:
  virtual ~IBuyStrategy() = default;

  virtual Engine::Task<BuyResult> Buy(std::shared_ptr<IBuyable> buyable) = 0;
  virtual PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IBuyable>& buyable) = 0;
  virtual std::string StrategyID() const = 0;
  // Called once by the shop that sells through it. The shop outlives its strategies' use.
  virtual void Initialize(IShop& shop) = 0;
};

// A strategy for one kind T of buyable; any other kind is refused with "WrongStrategy".
template <class T>
class BuyStrategy : public IBuyStrategy {
 public:
  Engine::Task<BuyResult> Buy(std::shared_ptr<IBuyable> buyable) override {
    if (auto typed = std::dynamic_pointer_cast<T>(buyable)) return Buy(std::move(typed));
    return Engine::Tasks::FromResult(BuyResult(std::move(buyable), BuyResult::WrongStrategy));
  }
  PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IBuyable>& buyable) override {
    if (auto typed = std::dynamic_pointer_cast<T>(buyable)) return IsAvailableForBuying(typed);
    return PurchaseAvailability::Unknown;
  }
  void Initialize(IShop& shop) override { this->shop = &shop; }

  virtual Engine::Task<BuyResult> Buy(std::shared_ptr<T> buyable) = 0;
  virtual PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<T>& buyable) = 0;

 protected:
  IShop* shop = nullptr;
};

}  // namespace BrannicGames::Shop
