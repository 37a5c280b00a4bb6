#pragma once

#include <string>

namespace Engine::Sdk {

// The store's record of a product, as a purchase reports it: what the attribution back-end and
// the revenue analytics read of it.
struct StoreProduct {
  std::string storeSpecificId;
  // The price in the player's local currency.
  double localizedPrice = 0.0;
  // ISO 4217, e.g. "EUR".
  std::string isoCurrencyCode;
};

}  // namespace Engine::Sdk
