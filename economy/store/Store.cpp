/*
 * Sells one-time products by combining three collaborators: an inventory loaded once, a purchase
 * strategy that takes payment, and a persistence object that remembers what is owned. A purchase
 * passes the inventory check, the ownership check and the payment before it is recorded.
 */
#include "economy/store/Store.hpp"

#include <algorithm>

namespace Store {

Engine::Task<std::shared_ptr<IStore>> Store::Create(std::shared_ptr<IStoreProductProvider> productProvider,
                                                    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                                    std::shared_ptr<IStorePurchaseStrategy> purchaseStrategy,
                                                    std::shared_ptr<BrannicGames::ILogger> logger) {
  auto store = std::make_shared<Store>(std::move(purchaseStrategy), std::move(logger));
  // The constructor leaves persistence and inventory empty, so a store is usable only once both
  // awaits here have finished.
  store->storePersistence = co_await StorePersistence::Create(std::move(databaseProvider));
  store->storeInventory = co_await productProvider->GetStoreProducts();
  co_return store;
}

// Compares ids, not pointers, so a different object with the same id counts as offered.
bool Store::IsInInventory(const IStoreProduct& product) const {
  return std::any_of(storeInventory.begin(), storeInventory.end(),
                     [&](const auto& offered) { return offered->Id() == product.Id(); });
}

bool Store::TryBuyProduct(const IStoreProduct& product) {
  if (!IsInInventory(product)) {
    logger->LogError(StoreConstants::STORE_LOGGER_TAG,
                     "Trying to buy Product (" + product.Id() + ") which doesn't exist in store's inventory.");
    return false;
  }
  if (IsProductBought(product)) {
    logger->LogWarning(StoreConstants::STORE_LOGGER_TAG,
                       "Trying to buy Product (" + product.Id() + "), but it's already owned.");
    return false;
  }
  // Payment comes before the record: a refused payment leaves no ownership behind.
  if (!purchaseStrategy->TryPurchase(product)) return false;
  storePersistence->AddBoughtProduct(product);
  return true;
}

std::vector<std::shared_ptr<IStoreProduct>> Store::GetBoughtProducts() const {
  // With inventory A, B, C and owned ids C, A, X the result is A, C; X is left out because it is
  // not offered.
  const std::vector<std::string> owned = storePersistence->GetBoughtProductIds();
  std::vector<std::shared_ptr<IStoreProduct>> bought;
  for (const auto& product : storeInventory) {
    if (std::find(owned.begin(), owned.end(), product->Id()) != owned.end()) bought.push_back(product);
  }
  return bought;
}

}  // namespace Store
