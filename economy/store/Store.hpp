#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "economy/store/StoreInterfaces.hpp"
#include "economy/store/StorePersistence.hpp"

namespace Store {

struct StoreConstants {
  static constexpr const char* STORE_LOGGER_TAG = "Store";
};

// One-time products: a product of the inventory is bought once, through the purchase strategy,
// and stays owned across restarts until the ownership is cleared.
class Store : public IStore {
 public:
  Store(std::shared_ptr<IStorePurchaseStrategy> purchaseStrategy, std::shared_ptr<BrannicGames::ILogger> logger)
      : purchaseStrategy(std::move(purchaseStrategy)), logger(std::move(logger)) {}

  static Engine::Task<std::shared_ptr<IStore>> Create(
      std::shared_ptr<IStoreProductProvider> productProvider,
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
      std::shared_ptr<IStorePurchaseStrategy> purchaseStrategy, std::shared_ptr<BrannicGames::ILogger> logger);

  bool TryBuyProduct(const IStoreProduct& product) override;
  bool CanBuyProduct(const IStoreProduct& product) override { return purchaseStrategy->CanPurchase(product); }
  // The inventory's products that are owned, in inventory order.
  std::vector<std::shared_ptr<IStoreProduct>> GetBoughtProducts() const override;
  bool IsProductBought(const IStoreProduct& product) const override { return storePersistence->IsProductBought(product); }
  // Every product can be bought again.
  void ClearPersistence() { storePersistence->ClearPersistence(); }

 private:
  bool IsInInventory(const IStoreProduct& product) const;

  std::shared_ptr<StorePersistence> storePersistence;
  std::shared_ptr<IStorePurchaseStrategy> purchaseStrategy;
  std::shared_ptr<BrannicGames::ILogger> logger;
  std::vector<std::shared_ptr<IStoreProduct>> storeInventory;
};

}  // namespace Store
