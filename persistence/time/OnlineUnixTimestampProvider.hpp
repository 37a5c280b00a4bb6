#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"
#include "persistence/time/IUnixTimestampProvider.hpp"
#include "platform/net/HttpClient.hpp"

namespace BrannicGames::EpochTime {

// The server's time, read from the date header of the back-end's status request. Each
// NowOrNull sends one request; there is no retry.
class OnlineUnixTimestampProvider : public IUnixTimestampProvider {
 public:
  explicit OnlineUnixTimestampProvider(std::shared_ptr<ILogger> logger);
  // The client must outlive the provider's requests.
  OnlineUnixTimestampProvider(std::shared_ptr<ILogger> logger, Engine::HttpClient& client);

  // The server's timestamp, or none after one error line when the request or the header
  // fails. A request that cannot be built fails the task.
  Engine::Task<std::optional<int64_t>> NowOrNull(int timeOutInSeconds) override;
  // The last timestamp a request brought (0 before the first), without a request.
  int64_t Now() override;

 private:
  struct State {
    std::shared_ptr<ILogger> logger;
    Engine::HttpClient* client = nullptr;
    int64_t cachedNow = 0;
  };
  // A request outlives nothing it needs: the state is shared with the running coroutine.
  static Engine::Task<std::optional<int64_t>> RequestNow(std::shared_ptr<State> state, int timeOutInSeconds);

  std::shared_ptr<State> state;
};

}  // namespace BrannicGames::EpochTime
