#pragma once

#include <string>

#include "platform/sdk/purchasing/StoreProduct.hpp"

namespace BrannicGames::Analytics {

// What OnLogPurchase reports once a valid purchase has reached every back-end.
struct PurchaseAnalyticsInfo {
  std::string PurchaseEvent;
  Engine::Sdk::StoreProduct Product;
  bool IsValid = true;
};

}  // namespace BrannicGames::Analytics
