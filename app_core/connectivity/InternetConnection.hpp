#pragma once

#include <memory>

#include "app_core/connectivity/IInternetConnection.hpp"
#include "app_core/logger/ILogger.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/IDeviceReachability.hpp"

namespace BrannicGames::Internet {

// Checks the connection about every five seconds for the life of the application: up to three
// GETs of the check endpoint, one after the other, until one answers 204. The checks run on
// the main thread and wait in scaled game time, so they pause while the game is paused.
class InternetConnection : public IInternetConnection {
 public:
  static inline const std::string LoggerTag = "InternetConnection";
  static constexpr int TriesPerCheck = 3;
  static constexpr int RequestTimeOutSeconds = 5;
  static constexpr int PollIntervalMilliseconds = 100;
  static constexpr int64_t CheckPeriodSeconds = 5;

  // Starts the check loop at once, on the device's reachability and the default HTTP client.
  explicit InternetConnection(std::shared_ptr<ILogger> logger);
  // The reachability and the client must outlive the instance's checks.
  InternetConnection(std::shared_ptr<ILogger> logger, Engine::IDeviceReachability& reachability,
                     Engine::HttpClient& client);
  // Ends the check loop; a check that is running finishes without effect.
  ~InternetConnection() override;
  InternetConnection(const InternetConnection&) = delete;
  InternetConnection& operator=(const InternetConnection&) = delete;

  Engine::Event<>& OnInternetConnected() override;
  Engine::Event<>& OnInternetDisconnected() override;
  bool IsInternetReachable() override;
  bool IsInternetReachableViaMobileData() override;
  bool IsInternetReachableViaWiFi() override;
  bool IsInternetAvailable() override;
  Engine::Task<bool> IsInternetCurrentlyAvailable() override;

 private:
  struct State;
  // The coroutines share the state, so an instance may go away while they are suspended.
  static Engine::Task<void> CheckLoop(std::shared_ptr<State> state);
  static Engine::Task<bool> CheckNow(std::shared_ptr<State> state);
  static Engine::Task<bool> RunTries(std::shared_ptr<State> state);
  static Engine::Task<long> SendOnce(std::shared_ptr<State> state);
  static void ApplyResult(State& state, bool wasAvailable, bool available);

  std::shared_ptr<State> state;
};

}  // namespace BrannicGames::Internet
