/*
 * Keeps the owned product ids in a memory cache that answers the reads, and passes each change on
 * to the database. Create fills the cache from the table, so queries are meaningful only after it
 * completes.
 */
#include "economy/store/StorePersistence.hpp"

#include <algorithm>

namespace Store {

Engine::Task<std::shared_ptr<StorePersistence>> StorePersistence::Create(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  auto persistence = std::make_shared<StorePersistence>(databaseProvider->GetDatabase(false));
  persistence->storeProductsCache = co_await persistence->database->GetTable<StoreProductDAO>();
  co_return persistence;
}

void StorePersistence::AddBoughtProduct(const IStoreProduct& product) {
  StoreProductDAO record(product.Id());
  // Records are equal when their ids are, so adding the same product twice leaves one cache entry.
  if (std::find(storeProductsCache.begin(), storeProductsCache.end(), record) == storeProductsCache.end())
    storeProductsCache.push_back(record);
  database->InsertData(record);
}

std::vector<std::string> StorePersistence::GetBoughtProductIds() const {
  std::vector<std::string> ids;
  ids.reserve(storeProductsCache.size());
  for (const StoreProductDAO& record : storeProductsCache) ids.push_back(record.Id);
  return ids;
}

bool StorePersistence::IsProductBought(const IStoreProduct& product) const {
  // A temporary record is enough for the search because equality looks at Id alone.
  return std::find(storeProductsCache.begin(), storeProductsCache.end(), StoreProductDAO(product.Id())) !=
         storeProductsCache.end();
}

void StorePersistence::ClearPersistence() {
  storeProductsCache.clear();
  database->ClearTable<StoreProductDAO>();
}

}  // namespace Store
