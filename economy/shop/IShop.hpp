#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/BuyResult.hpp"
#include "economy/shop/IBuyable.hpp"
#include "economy/shop/PurchaseAvailability.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Shop {

// The catalogue of buyables by id, sold through the strategy each buyable names.
class IShop {
 public:
  virtual ~IShop() = default;

  // "BuyableNotFound" for an id the catalogue does not hold.
  virtual Engine::Task<BuyResult> Buy(const std::string& buyableId) = 0;
  // The buyable need not be in the catalogue. Its strategy must be known (else std::out_of_range).
  virtual Engine::Task<BuyResult> Buy(std::shared_ptr<IBuyable> buyable) = 0;
  virtual PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IBuyable>& buyable) = 0;
  virtual bool TryGetBuyableById(const std::string& id, std::shared_ptr<IBuyable>& buyable) const = 0;
  virtual bool TryGetBuyableByPredicate(const std::function<bool(const IBuyable&)>& predicate,
                                        std::shared_ptr<IBuyable>& buyable) const = 0;
  // Logs an error and keeps the catalogue as it is for an id already there.
  virtual void AddBuyable(std::shared_ptr<IBuyable> buyable) = 0;
  // Reads the catalogue again from its provider, then reloads the credits.
  virtual Engine::Task<void> Reset() = 0;
  // The catalogue in the order the provider gave it.
  virtual std::vector<std::shared_ptr<IBuyable>> GetBuyables() const = 0;

  // True only when the id's buyable is a T.
  template <class T>
  bool TryGetBuyableById(const std::string& id, std::shared_ptr<T>& buyable) const {
    std::shared_ptr<IBuyable> found;
    buyable = TryGetBuyableById(id, found) ? std::dynamic_pointer_cast<T>(found) : nullptr;
    return buyable != nullptr;
  }
  // The buyables that are a T, in catalogue order.
  template <class T>
  std::vector<std::shared_ptr<T>> GetBuyablesOfType() const {
    std::vector<std::shared_ptr<T>> typed;
    for (const auto& buyable : GetBuyables()) {
      if (auto cast = std::dynamic_pointer_cast<T>(buyable)) typed.push_back(std::move(cast));
    }
    return typed;
  }
};

}  // namespace BrannicGames::Shop
