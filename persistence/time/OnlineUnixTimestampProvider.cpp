/*
 * Fetches the current time from the back-end over HTTP and remembers the last answer. NowOrNull
 * hands the shared state to a coroutine, which sends the request built by ServerTimeExchange,
 * parses the date header and converts it to a Unix timestamp. A good answer is both returned and
 * cached. Now reads that cache without touching the network, so it is only as fresh as the last
 * successful request.
 */
#include "persistence/time/OnlineUnixTimestampProvider.hpp"

#include "persistence/time/ServerTimeExchange.hpp"
#include "persistence/time/UnixTimestampConstants.hpp"
#include "persistence/time/UnixTimestampExtension.hpp"

namespace BrannicGames::EpochTime {

OnlineUnixTimestampProvider::OnlineUnixTimestampProvider(std::shared_ptr<ILogger> logger)
    : OnlineUnixTimestampProvider(std::move(logger), Engine::HttpClient::Default()) {}

OnlineUnixTimestampProvider::OnlineUnixTimestampProvider(std::shared_ptr<ILogger> logger, Engine::HttpClient& client)
    : state(std::make_shared<State>(State{std::move(logger), &client, 0})) {}

Engine::Task<std::optional<int64_t>> OnlineUnixTimestampProvider::NowOrNull(int timeOutInSeconds) {
  // The coroutine takes its own reference to the state, so a pending request can finish after the
  // provider is gone.
  return RequestNow(state, timeOutInSeconds);
}

int64_t OnlineUnixTimestampProvider::Now() {
  state->logger->LogWarning(UnixTimestampConstants::LoggerTag,
                            "Now() from Online Provider will return last cached value. Use with caution.");
  return state->cachedNow;
}

Engine::Task<std::optional<int64_t>> OnlineUnixTimestampProvider::RequestNow(std::shared_ptr<State> state,
                                                                             int timeOutInSeconds) {
  Engine::HttpResponse response = co_await state->client->GetAsync(ServerTimeExchange::AsyncRequest(timeOutInSeconds));
  if (!response.IsSuccess()) {
    state->logger->LogError(UnixTimestampConstants::LoggerTag, "Server request failed: \n" + response.error);
    co_return std::nullopt;
  }
  std::optional<std::string> header = response.GetHeader(ServerTimeExchange::DateHeaderName);
  // A missing header and an unreadable one both leave the date empty and share the failure path
  // below, which returns before the cache is written, so Now keeps the last good timestamp.
  std::optional<Database::DateTime> date =
      header ? ServerTimeExchange::ParseServerDate(*header) : std::optional<Database::DateTime>();
  if (!date) {
    state->logger->LogError(UnixTimestampConstants::LoggerTag,
                            "Parse from server value failed: \nServe date time value is: " + header.value_or(""));
    co_return std::nullopt;
  }
  int64_t now = UnixTimestampExtension::ToUnixTimestamp(*date);
  state->cachedNow = now;
  co_return now;
}

}  // namespace BrannicGames::EpochTime
