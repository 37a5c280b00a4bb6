/*
 * Works out what remains of a price after the store's share, using a table loaded by
 * ExpirableJsonDictionaryHolder. The platform name selects a store, the store's enum name is the
 * key into the table, and the fraction found there is taken off the amount.
 */
#include "services/currency/CurrencyTaxProvider.hpp"

#include "platform/loop/Application.hpp"
#include "services/currency/StaticFileHostSettings.hpp"

namespace BrannicGames::Currency {

CurrencyTaxProvider::CurrencyTaxProvider(std::shared_ptr<IPersistentData> persistentData,
                                         std::shared_ptr<ILogger> logger, int cacheTimeToLive,
                                         Engine::HttpClient& client)
    : ExpirableJsonDictionaryHolder(std::move(persistentData), std::move(logger), cacheTimeToLive, client) {}

Engine::Task<std::shared_ptr<CurrencyTaxProvider>> CurrencyTaxProvider::Create(
    std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger, int cacheTimeToLive,
    Engine::HttpClient& client) {
  return Updated(std::make_shared<CurrencyTaxProvider>(std::move(persistentData), std::move(logger), cacheTimeToLive, client));
}

double CurrencyTaxProvider::GetStoreTaxRate(TaxableStore store) {
  const std::string name(Engine::EnumToString(store));
  // The table can be absent after a JSON null, so it is tested before the search.
  if (dictionary) {
    if (auto found = dictionary->find(name); found != dictionary->end()) return found->second;
  }
  logger->LogError(PackageLogTags::Analytics, "Unable to find tax rate for store: " + name);
  // A missing share is logged and counts as zero, which leaves the amount whole instead of failing
  // the purchase.
  return 0.0;
}

ICurrencyTaxProvider::TaxableStore CurrencyTaxProvider::StoreOfPlatform(const std::string& platformName) {
  if (platformName == "Android") return TaxableStore::GooglePlayStore;
  if (platformName == "IPhonePlayer") return TaxableStore::AppleAppStore;
  // None is looked up like the other stores: unless the table has a "None" entry, each such lookup
  // logs an error and yields 0.
  return TaxableStore::None;
}

ICurrencyTaxProvider::TaxableStore CurrencyTaxProvider::GetCurrentTaxableStore() const {
  return StoreOfPlatform(Engine::Application::platform());
}

void CurrencyTaxProvider::ApplyCurrentStoreTax(double& baseValue) {
  const double rate = GetStoreTaxRate(GetCurrentTaxableStore());
  // The caller's variable is changed in place: 10.0 with a share of 0.3 becomes 7.0. A second call
  // would take the share off again.
  baseValue = baseValue - rate * baseValue;
}

std::string CurrencyTaxProvider::JsonAddress() const { return StaticFileHostSettings::BaseUrl() + AddressPath; }

}  // namespace BrannicGames::Currency
