#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "platform/async/Task.hpp"
#include "platform/net/HttpClient.hpp"
#include "services/currency/JsonNumberMap.hpp"

namespace BrannicGames::Currency {

// A table of currency or store numbers that lives as a JSON file on the static file host. It
// is downloaded, kept in memory, and stored with its download time in the persistent data, so
// later launches use the stored copy while it is younger than the time-to-live instead of
// downloading again. Both tables map texts to numbers.
class ExpirableJsonDictionaryHolder {
 public:
  using Dictionary = std::map<std::string, double>;

  // Every try of a download may take this long; five of them bound how long a revenue waits.
  static constexpr std::chrono::milliseconds RequestTimeout{10000};
  // A rate table is a few kilobytes; anything far larger is not one.
  static constexpr std::size_t MaxTableBytes = std::size_t{256} * 1024;

  ExpirableJsonDictionaryHolder(std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                                int cacheTimeToLive, Engine::HttpClient& client = Engine::HttpClient::Default());
  virtual ~ExpirableJsonDictionaryHolder() = default;
  ExpirableJsonDictionaryHolder(const ExpirableJsonDictionaryHolder&) = delete;
  ExpirableJsonDictionaryHolder& operator=(const ExpirableJsonDictionaryHolder&) = delete;

  // Downloads when the stored copy is missing or too old; otherwise fills an empty map from the
  // stored copy (a stored text that does not parse fails the update); otherwise keeps the map.
  Engine::Task<void> UpdateDictionary();
  // Both entries are stored and the copy is younger than the time-to-live (strictly); a
  // download time in the future counts as young.
  bool HasValidCacheOnPersistentData() const;
  // Downloads with retries, replaces the map and stores the text. A failure is logged; it
  // reaches the caller only when there is no map at all to keep using.
  Engine::Task<void> FillDictionaryFromWebRequest();
  void FillDictionaryFromPersistentData();
  void SaveOnPersistentData(const std::string& json);
  // No map, or an empty one.
  bool IsDictionaryEmpty() const;

  const std::optional<Dictionary>& GetDictionary() const { return dictionary; }

 protected:
  explicit ExpirableJsonDictionaryHolder(Dictionary startingValues, std::shared_ptr<IPersistentData> persistentData,
                                         std::shared_ptr<ILogger> logger, int cacheTimeToLive,
                                         Engine::HttpClient& client = Engine::HttpClient::Default());

  // The providers' Create: the provider once its first update has finished.
  template <class Provider>
  static Engine::Task<std::shared_ptr<Provider>> Updated(std::shared_ptr<Provider> provider) {
    co_await provider->UpdateDictionary();
    co_return provider;
  }

  virtual std::string JsonAddress() const = 0;
  virtual std::string PersistentDataJsonKey() const = 0;
  virtual std::string PersistentDataEpochKey() const = 0;
  // The numbers the table may hold; a downloaded or stored table with any other is refused as a
  // whole (as one that does not parse). Any finite number unless the provider says otherwise.
  virtual NumberMapLimits Limits() const { return {}; }

  // Absent only after a stored or downloaded JSON null.
  std::optional<Dictionary> dictionary;
  int cacheTimeToLive;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<IPersistentData> persistentData;

 private:
  Engine::HttpClient& client_;
};

}  // namespace BrannicGames::Currency
