#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/store/IStoreProduct.hpp"
#include "economy/store/StoreProductDAO.hpp"
#include "persistence/database/IDatabaseProvider.hpp"

namespace Store {

// The ids of the owned products, in memory and one database row each.
class StorePersistence {
 public:
  explicit StorePersistence(std::shared_ptr<BrannicGames::Database::IDatabase> database)
      : database(std::move(database)) {}

  // Reads the owned ids stored by earlier runs.
  static Engine::Task<std::shared_ptr<StorePersistence>> Create(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);

  void AddBoughtProduct(const IStoreProduct& product);
  std::vector<std::string> GetBoughtProductIds() const;
  bool IsProductBought(const IStoreProduct& product) const;
  void ClearPersistence();

 private:
  std::vector<StoreProductDAO> storeProductsCache;
  std::shared_ptr<BrannicGames::Database::IDatabase> database;
};

}  // namespace Store
