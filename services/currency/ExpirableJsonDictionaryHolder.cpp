/*
 * Keeps a table of numbers in memory, backed by a stored copy and a download. UpdateDictionary
 * picks the source: an old or missing copy leads to a web request, a young one is read only when
 * memory is empty. Both routes parse with the provider's Limits, and a successful download also
 * renews the stored text and its time. The subclass's virtual methods name the address and the
 * storage keys.
 */
#include "services/currency/ExpirableJsonDictionaryHolder.hpp"

#include <exception>
#include <stdexcept>

#include "persistence/time/Epoch.hpp"
#include "services/currency/JsonNumberMap.hpp"
#include "services/currency/WebRequestExtensions.hpp"

namespace BrannicGames::Currency {
namespace {
constexpr int kInitialBackoffDelay = 1;
constexpr int kMaxTries = 5;
constexpr double kSecondsPerHour = 3600.0;
}  // namespace

// Starts with a map that is present but empty, not absent; the failure handling of a download
// tells the two apart.
ExpirableJsonDictionaryHolder::ExpirableJsonDictionaryHolder(std::shared_ptr<IPersistentData> persistentData,
                                                             std::shared_ptr<ILogger> logger, int cacheTimeToLive,
                                                             Engine::HttpClient& client)
    : ExpirableJsonDictionaryHolder(Dictionary{}, std::move(persistentData), std::move(logger), cacheTimeToLive,
                                    client) {}

ExpirableJsonDictionaryHolder::ExpirableJsonDictionaryHolder(Dictionary startingValues,
                                                             std::shared_ptr<IPersistentData> persistentData,
                                                             std::shared_ptr<ILogger> logger, int cacheTimeToLive,
                                                             Engine::HttpClient& client)
    : dictionary(std::move(startingValues)),
      cacheTimeToLive(cacheTimeToLive),
      logger(std::move(logger)),
      persistentData(std::move(persistentData)),
      client_(client) {}

Engine::Task<void> ExpirableJsonDictionaryHolder::UpdateDictionary() {
  if (!HasValidCacheOnPersistentData()) {
    co_await FillDictionaryFromWebRequest();
  } else if (IsDictionaryEmpty()) {
    FillDictionaryFromPersistentData();
  }
}

bool ExpirableJsonDictionaryHolder::HasValidCacheOnPersistentData() const {
  // Text without a time has no known age, and a time without text has nothing to load, so either
  // gap leads to a download.
  if (!persistentData->HasValue(PersistentDataJsonKey()) || !persistentData->HasValue(PersistentDataEpochKey()))
    return false;
  const int64_t downloaded = persistentData->GetValue<int64_t>(PersistentDataEpochKey(), 0);
  const double ageHours = static_cast<double>(EpochTime::Epoch::Now() - downloaded) / kSecondsPerHour;
  // With a time-to-live of 2, a copy 7199 seconds old still counts, while one of 7200 seconds is
  // exactly 2.0 hours old and does not.
  return ageHours < static_cast<double>(cacheTimeToLive);
}

Engine::Task<void> ExpirableJsonDictionaryHolder::FillDictionaryFromWebRequest() {
  // Everything here already runs on the main thread, where the persistent data lives.
  std::exception_ptr failure;
  try {
    Engine::HttpRequest request;
    request.url = JsonAddress();
    request.timeout = RequestTimeout;
    request.maxBodyBytes = MaxTableBytes;
    Engine::HttpResponse response =
        co_await WebRequestExtensions::SendWithExponentialBackoff(client_, request, kInitialBackoffDelay, kMaxTries);
    // Parsing comes before saving: a refused table throws here, leaving both the map in memory and
    // the stored copy untouched.
    dictionary = ParseJsonNumberMap(response.body, Limits());
    SaveOnPersistentData(response.body);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  std::string text = "unknown error";
  try {
    // An exception_ptr gives no direct access to its message, so it is rethrown locally to read
    // it; something not derived from std::exception keeps "unknown error".
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    text = error.what();
  } catch (...) {
  }
  // An empty map counts as a map here, so a failed first download normally ends without an
  // exception and leaves the table empty.
  if (dictionary) {
    logger->LogError(PackageLogTags::Analytics,
                     "Failed to fetch updated values due to an exception " + text + ". Will keep using old cached values.");
    co_return;
  }
  logger->LogError(PackageLogTags::Analytics, "Failed to fetch updated values due to an exception " + text + ".");
  std::rethrow_exception(failure);
}

void ExpirableJsonDictionaryHolder::FillDictionaryFromPersistentData() {
  std::string text;
  // This failure goes to the caller of UpdateDictionary; no download is tried in its place.
  if (!persistentData->TryGetValue<std::string>(PersistentDataJsonKey(), text))
    throw std::runtime_error("Stored copy under " + PersistentDataJsonKey() + " cannot be read");
  dictionary = ParseJsonNumberMap(text, Limits());
}

void ExpirableJsonDictionaryHolder::SaveOnPersistentData(const std::string& json) {
  // The text goes first: if only this write took effect, the new text would keep the older time
  // and be downloaded again sooner, whereas the reverse order could make old text look fresh.
  persistentData->SetValue(PersistentDataJsonKey(), json);
  persistentData->SetValue(PersistentDataEpochKey(), EpochTime::Epoch::Now());
}

bool ExpirableJsonDictionaryHolder::IsDictionaryEmpty() const { return !dictionary || dictionary->empty(); }

}  // namespace BrannicGames::Currency
