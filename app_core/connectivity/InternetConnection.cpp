#include "app_core/connectivity/InternetConnection.hpp"

#include <algorithm>
#include <exception>

#include "app_core/connectivity/ConnectivityCheckSettings.hpp"
#include "platform/async/Async.hpp"
#include "platform/loop/Application.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/drivers/posix/DeviceReachability.hpp"

namespace BrannicGames::Internet {

struct InternetConnection::State {
  std::shared_ptr<ILogger> logger;
  Engine::IDeviceReachability* reachability = nullptr;
  Engine::HttpClient* client = nullptr;
  bool isInternetAvailable = false;
  Engine::Event<> onInternetConnected;
  Engine::Event<> onInternetDisconnected;
  // Cancelled when the application quits or the instance goes away.
  Engine::CancellationTokenSource stop;

  // Also true while the application quits, before the quit token is cancelled: a request
  // aborted by the quit is not a lost connection.
  bool IsStopped() const { return stop.IsCancellationRequested() || !Engine::Application::isPlaying(); }
};

namespace {

int64_t DeviceUnixSeconds() {
  auto now = Engine::DeviceClock::Current().UtcNow();
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

}  // namespace

InternetConnection::InternetConnection(std::shared_ptr<ILogger> logger)
    : InternetConnection(std::move(logger), Engine::DeviceReachability::Default(), Engine::HttpClient::Default()) {}

InternetConnection::InternetConnection(std::shared_ptr<ILogger> logger, Engine::IDeviceReachability& reachability,
                                       Engine::HttpClient& client)
    : state(std::make_shared<State>()) {
  state->logger = std::move(logger);
  state->reachability = &reachability;
  state->client = &client;
  state->stop = Engine::CancellationTokenSource::CreateLinkedTokenSource({Engine::Application::QuitToken()});
  CheckLoop(state).Forget();
}

InternetConnection::~InternetConnection() { state->stop.Cancel(); }

Engine::Event<>& InternetConnection::OnInternetConnected() { return state->onInternetConnected; }
Engine::Event<>& InternetConnection::OnInternetDisconnected() { return state->onInternetDisconnected; }

bool InternetConnection::IsInternetReachable() {
  return state->reachability->internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool InternetConnection::IsInternetReachableViaMobileData() {
  return state->reachability->internetReachability() == Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool InternetConnection::IsInternetReachableViaWiFi() {
  return state->reachability->internetReachability() == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool InternetConnection::IsInternetAvailable() { return IsInternetReachable() && state->isInternetAvailable; }

Engine::Task<bool> InternetConnection::IsInternetCurrentlyAvailable() {
  if (!IsInternetReachable()) return Engine::Tasks::FromResult(false);
  return CheckNow(state);
}

Engine::Task<bool> InternetConnection::CheckNow(std::shared_ptr<State> state) {
  bool wasAvailable = state->isInternetAvailable;
  bool available = co_await RunTries(state);
  ApplyResult(*state, wasAvailable, available);
  co_return available;
}

Engine::Task<void> InternetConnection::CheckLoop(std::shared_ptr<State> state) {
  while (!state->IsStopped()) {
    int64_t start = DeviceUnixSeconds();
    bool wasAvailable = state->isInternetAvailable;
    bool available = false;
    bool failed = false;
    try {
      available = co_await RunTries(state);
    } catch (const Engine::OperationCanceledException&) {
      if (state->IsStopped()) co_return;
      failed = true;
    } catch (...) {
      // One broken check must not end the monitoring for the rest of the run: it is logged
      // and counts as a failed check.
      state->logger->LogException(LoggerTag, std::current_exception());
      failed = true;
    }
    if (state->IsStopped()) co_return;
    try {
      ApplyResult(*state, wasAvailable, available && !failed);
    } catch (...) {
      // A failing subscriber does not change the outcome of the check.
      state->logger->LogException(LoggerTag, std::current_exception());
    }

    // A device clock set back during the check must not stretch the pause beyond one period.
    int64_t elapsed = DeviceUnixSeconds() - start;
    int64_t waitSeconds = std::clamp<int64_t>(CheckPeriodSeconds - elapsed, 0, CheckPeriodSeconds);
    try {
      co_await Engine::Async::Delay(static_cast<int>(waitSeconds * 1000), state->stop.Token());
    } catch (const Engine::OperationCanceledException&) {
      co_return;
    }
  }
}

Engine::Task<bool> InternetConnection::RunTries(std::shared_ptr<State> state) {
  long status = 0;
  for (int attempt = 0; attempt < TriesPerCheck; ++attempt) {
    status = co_await SendOnce(state);
    if (status == ConnectivityCheckSettings::ExpectedStatus) break;
  }
  co_return status == ConnectivityCheckSettings::ExpectedStatus;
}

Engine::Task<long> InternetConnection::SendOnce(std::shared_ptr<State> state) {
  Engine::HttpRequest request;
  request.url = ConnectivityCheckSettings::CheckUrl();
  request.timeout = std::chrono::seconds(RequestTimeOutSeconds);
  Engine::Task<Engine::HttpResponse> response = state->client->GetAsync(std::move(request));
  // The request ends by its own time-out at the latest, so this poll is bounded.
  while (!response.IsCompleted()) co_await Engine::Async::Delay(PollIntervalMilliseconds, state->stop.Token());
  // A transfer that failed or timed out has no status (0).
  co_return response.GetResult().statusCode;
}

void InternetConnection::ApplyResult(State& state, bool wasAvailable, bool available) {
  state.isInternetAvailable = available;
  if (!wasAvailable && available) {
    state.logger->Log(LoggerTag, " Connected to the internet!");
    state.onInternetConnected.Invoke();
  } else if (wasAvailable && !available) {
    state.logger->Log(LoggerTag, " Disconnected from the internet!");
    state.onInternetDisconnected.Invoke();
  }
}

}  // namespace BrannicGames::Internet
