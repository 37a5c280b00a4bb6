/*
 * Answers exchange-rate lookups from the table that ExpirableJsonDictionaryHolder loads, caches
 * and renews. This class supplies the address, the storage keys and the permitted range, while the
 * base does the updating. Lookups read memory only, so an update has to fill the table before
 * rates can be had.
 */
#include "services/currency/CurrencyRateProvider.hpp"

#include "services/currency/CommonCurrencyCodes.hpp"
#include "services/currency/CurrencyRateNotFoundException.hpp"
#include "services/currency/StaticFileHostSettings.hpp"

namespace BrannicGames::Currency {

CurrencyRateProvider::CurrencyRateProvider(std::shared_ptr<IPersistentData> persistentData,
                                           std::shared_ptr<ILogger> logger, int cacheTimeToLive,
                                           Engine::HttpClient& client)
    : ExpirableJsonDictionaryHolder(std::move(persistentData), std::move(logger), cacheTimeToLive, client) {}

// Non-empty starting rates stay in use while the stored copy is still young, because
// UpdateDictionary reads that copy only into an empty table; a successful download replaces them.
CurrencyRateProvider::CurrencyRateProvider(Dictionary startingRates, std::shared_ptr<IPersistentData> persistentData,
                                           std::shared_ptr<ILogger> logger, int timeToLive, Engine::HttpClient& client)
    : ExpirableJsonDictionaryHolder(std::move(startingRates), std::move(persistentData), std::move(logger), timeToLive,
                                    client) {}

Engine::Task<std::shared_ptr<CurrencyRateProvider>> CurrencyRateProvider::Create(
    std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger, int timeToLive,
    Engine::HttpClient& client) {
  return Updated(std::make_shared<CurrencyRateProvider>(std::move(persistentData), std::move(logger), timeToLive, client));
}

std::string CurrencyRateProvider::StandardCurrencyCode() const { return CommonCurrencyCodes::USD; }

Engine::Task<void> CurrencyRateProvider::UpdateCurrencyRates() { return UpdateDictionary(); }

double CurrencyRateProvider::operator[](const std::string& currencyCode) const {
  // Covers an absent table as well as an empty one, so the dereference below has a map to work on.
  if (IsDictionaryEmpty()) throw CurrencyRatesNotInitializedException();
  auto found = dictionary->find(currencyCode);
  // Keys match exactly: with only "USD" in the table, "usd" ends here.
  if (found == dictionary->end()) throw CurrencyRateNotFoundException(currencyCode);
  return found->second;
}

std::string CurrencyRateProvider::JsonAddress() const { return StaticFileHostSettings::BaseUrl() + AddressPath; }

}  // namespace BrannicGames::Currency
