#pragma once

#include <memory>
#include <string>

#include "services/currency/ExpirableJsonDictionaryHolder.hpp"
#include "services/currency/ICurrencyRateProvider.hpp"

namespace BrannicGames::Currency {

// The exchange rates: the value of one unit of each currency in US dollars, from
// "/Public/exchange_rates.json" on the static file host. A rate lies within 1e-9 to 1e6 (the
// weakest currency is worth about 1e-5 dollars, the strongest a few): a table with a rate of 0,
// a negative one or one far beyond is refused as a whole rather than turn revenue into
// nothing or infinity.
class CurrencyRateProvider : public ExpirableJsonDictionaryHolder, public ICurrencyRateProvider {
 public:
  // An empty provider; its first UpdateCurrencyRates fills it.
  CurrencyRateProvider(std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                       int cacheTimeToLive, Engine::HttpClient& client = Engine::HttpClient::Default());
  CurrencyRateProvider(Dictionary startingRates, std::shared_ptr<IPersistentData> persistentData,
                       std::shared_ptr<ILogger> logger, int timeToLive,
                       Engine::HttpClient& client = Engine::HttpClient::Default());

  // Made and updated; a failing update reaches the caller.
  static Engine::Task<std::shared_ptr<CurrencyRateProvider>> Create(
      std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger, int timeToLive,
      Engine::HttpClient& client = Engine::HttpClient::Default());

  static constexpr const char* AddressPath = "/Public/exchange_rates.json";
  static constexpr const char* JsonKey = "CurrencyRateCache";
  static constexpr const char* EpochKey = "CurrencyRateCacheDate";

  std::string StandardCurrencyCode() const override;
  Engine::Task<void> UpdateCurrencyRates() override;
  double operator[](const std::string& currencyCode) const override;

 protected:
  std::string JsonAddress() const override;
  std::string PersistentDataJsonKey() const override { return JsonKey; }
  std::string PersistentDataEpochKey() const override { return EpochKey; }
  NumberMapLimits Limits() const override { return {MinRate, MaxRate}; }

 public:
  static constexpr double MinRate = 1e-9;
  static constexpr double MaxRate = 1e6;
};

}  // namespace BrannicGames::Currency
