#pragma once

#include <memory>
#include <vector>

#include "economy/store/IStoreProduct.hpp"
#include "platform/async/Task.hpp"

namespace Store {

// Sells one-time products and remembers which the player owns.
class IStore {
 public:
  virtual ~IStore() = default;
  virtual bool TryBuyProduct(const IStoreProduct& product) = 0;
  virtual bool CanBuyProduct(const IStoreProduct& product) = 0;
  virtual std::vector<std::shared_ptr<IStoreProduct>> GetBoughtProducts() const = 0;
  virtual bool IsProductBought(const IStoreProduct& product) const = 0;
};

// The store's inventory.
class IStoreProductProvider {
 public:
  virtual ~IStoreProductProvider() = default;
  virtual Engine::Task<std::vector<std::shared_ptr<IStoreProduct>>> GetStoreProducts() = 0;
};

// How a product is paid for.
class IStorePurchaseStrategy {
 public:
  virtual ~IStorePurchaseStrategy() = default;
  // True when the product was paid for.
  virtual bool TryPurchase(const IStoreProduct& product) = 0;
  virtual bool CanPurchase(const IStoreProduct& product) = 0;
};

}  // namespace Store
