#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::Currency {

class ICurrencyTaxProvider {
 public:
  // The name of each value is its key in the tax file.
  enum class TaxableStore : int32_t { None = 0, GooglePlayStore = 1, AppleAppStore = 2 };

  virtual ~ICurrencyTaxProvider() = default;

  // The share of a price the store keeps, as a fraction; 0 when the table lacks the store.
  virtual double GetStoreTaxRate(TaxableStore store) = 0;
  // The store of the platform the game runs on.
  virtual TaxableStore GetCurrentTaxableStore() const = 0;
  // Takes the current store's share off the value.
  virtual void ApplyCurrentStoreTax(double& baseValue) = 0;
};

ENGINE_ENUM_NAMES(ICurrencyTaxProvider::TaxableStore, {ICurrencyTaxProvider::TaxableStore::None, "None"},
                  {ICurrencyTaxProvider::TaxableStore::GooglePlayStore, "GooglePlayStore"},
                  {ICurrencyTaxProvider::TaxableStore::AppleAppStore, "AppleAppStore"});

}  // namespace BrannicGames::Currency
