#pragma once

#include <string>
#include <utility>

#include "persistence/database/TableSchema.hpp"

namespace Store {

// One row per product the player owns.
struct StoreProductDAO {
  std::string Id;

  StoreProductDAO() = default;
  explicit StoreProductDAO(std::string id) : Id(std::move(id)) {}

  friend bool operator==(const StoreProductDAO& a, const StoreProductDAO& b) { return a.Id == b.Id; }

  static const BrannicGames::Database::TableSchema& Schema();
};

}  // namespace Store
