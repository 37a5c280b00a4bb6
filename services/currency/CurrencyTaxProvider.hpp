#pragma once

#include <memory>
#include <string>

#include "services/currency/ExpirableJsonDictionaryHolder.hpp"
#include "services/currency/ICurrencyTaxProvider.hpp"

namespace BrannicGames::Currency {

// The stores' shares of a price, from "/Public/tax_rates.json" on the static file host, keyed
// by the TaxableStore names. The table is filled once, by Create. A share is a fraction from 0
// to 1; a table with any other number (-5, 2.5, 1e308) is refused, and purchases then count in
// full.
class CurrencyTaxProvider : public ExpirableJsonDictionaryHolder, public ICurrencyTaxProvider {
 public:
  CurrencyTaxProvider(std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                      int cacheTimeToLive, Engine::HttpClient& client = Engine::HttpClient::Default());

  // Made and updated; a failing update reaches the caller.
  static Engine::Task<std::shared_ptr<CurrencyTaxProvider>> Create(
      std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger, int cacheTimeToLive,
      Engine::HttpClient& client = Engine::HttpClient::Default());

  static constexpr const char* AddressPath = "/Public/tax_rates.json";
  static constexpr const char* JsonKey = "CurrencyTaxCache";
  static constexpr const char* EpochKey = "CurrencyTaxCacheDate";

  double GetStoreTaxRate(TaxableStore store) override;
  TaxableStore GetCurrentTaxableStore() const override;
  void ApplyCurrentStoreTax(double& baseValue) override;

  // The store of a platform name as Application::platform gives it.
  static TaxableStore StoreOfPlatform(const std::string& platformName);

 protected:
  std::string JsonAddress() const override;
  std::string PersistentDataJsonKey() const override { return JsonKey; }
  std::string PersistentDataEpochKey() const override { return EpochKey; }
  NumberMapLimits Limits() const override { return {0.0, 1.0}; }
};

}  // namespace BrannicGames::Currency
