/*
 * Fetches configuration values over HTTP and serves them in two stages: an answer is parsed into a
 * waiting set, and Activate turns that set into the one GetValue reads ahead of the defaults. The
 * object and the callbacks of its running exchanges share one State, guarded by its mutex.
 * FetchAsync counts a fetch before starting it, and the count drops only after the caller's
 * callback has returned. The destructor and WaitUntilIdle both wait on that count.
 */
#include "platform/sdk/remote_config/FirebaseRemoteConfigSdk.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/net/HttpExchange.hpp"
#include "platform/net/IHttpTransport.hpp"
#include "platform/sdk/remote_config/RemoteConfigAnswer.hpp"

namespace Engine::Sdk {
namespace {
constexpr long kTooManyRequests = 429;
}

// Held by shared_ptr in each running fetch as well, so a worker still inside Finished can use it
// after the destructor has returned.
struct FirebaseRemoteConfigSdk::State {
  RemoteConfigSettings settings;
  mutable std::mutex mutex;
  mutable std::condition_variable idle;
  std::map<std::string, std::string> defaults;
  std::optional<std::map<std::string, std::string>> fetched;  // the last fetch not yet activated
  std::map<std::string, std::string> active;
  ConfigInfo info;
  // Stays at -1 until the first FetchAsync.
  std::chrono::seconds lastExpiration{-1};
  // Weak, so this list does not keep a finished exchange alive.
  std::vector<std::weak_ptr<HttpExchange>> running;
  size_t inFlight = 0;

  // Worker thread: what the answer means for the service, and how the fetch ended.
  FetchOutcome TakeAnswer(const HttpResponse& response) {
    std::lock_guard lock(mutex);
    // Checked ahead of the general failure, to give throttling its own reason. The outcome is
    // still Completed, so a caller learns of the 429 only from Info.
    if (response.statusCode == kTooManyRequests) {
      info = ConfigInfo{LastFetchStatus::Failure, FetchFailureReason::Throttled};
      return FetchOutcome::Completed();
    }
    if (!response.IsSuccess()) {
      info = ConfigInfo{LastFetchStatus::Failure, FetchFailureReason::Error};
      return FetchOutcome::Failed("The remote configuration could not be fetched",
                                  {FetchErrorDetail{response.error, "", ""}});
    }
    try {
      // Parse throws before the assignment, so a rejected answer leaves an earlier fetched set
      // waiting for Activate.
      fetched = RemoteConfigAnswer::Parse(response.body);
    } catch (const std::invalid_argument& error) {
      info = ConfigInfo{LastFetchStatus::Failure, FetchFailureReason::Error};
      return FetchOutcome::Failed("The remote configuration answer was rejected",
                                  {FetchErrorDetail{error.what(), "", ""}});
    }
    info = ConfigInfo{LastFetchStatus::Success, FetchFailureReason::Invalid};
    return FetchOutcome::Completed();
  }

  // Must run exactly once per counted fetch: inFlight is unsigned, and one call too many would
  // wrap it.
  void Finished() {
    {
      std::lock_guard lock(mutex);
      --inFlight;
    }
    idle.notify_all();
  }
};

FirebaseRemoteConfigSdk::FirebaseRemoteConfigSdk()
    : FirebaseRemoteConfigSdk(RemoteConfigSettings::Load(), Engine::MakeNetworkHttpTransport()) {}

FirebaseRemoteConfigSdk::FirebaseRemoteConfigSdk(RemoteConfigSettings settings,
                                                 std::shared_ptr<IHttpTransport> transport)
    : state_(std::make_shared<State>()), transport_(std::move(transport)) {
  if (!transport_) throw std::invalid_argument("FirebaseRemoteConfigSdk needs a transport");
  state_->settings = std::move(settings);
}

FirebaseRemoteConfigSdk::~FirebaseRemoteConfigSdk() {
  std::vector<std::weak_ptr<HttpExchange>> running;
  {
    // The list is taken under the lock but aborted without it, because TakeAnswer and Finished
    // need the same mutex.
    std::lock_guard lock(state_->mutex);
    running.swap(state_->running);
  }
  for (auto& weak : running)
    if (auto exchange = weak.lock()) exchange->Abort();
  // The callbacks reach into their callers: none may run once this is gone.
  std::unique_lock lock(state_->mutex);
  // Must not be reached from the callback of a running fetch, which stays counted until that
  // callback returns.
  state_->idle.wait(lock, [this] { return state_->inFlight == 0; });
}

std::shared_ptr<FirebaseRemoteConfigSdk> FirebaseRemoteConfigSdk::DefaultInstance() {
  static std::shared_ptr<FirebaseRemoteConfigSdk> instance = std::make_shared<FirebaseRemoteConfigSdk>();
  return instance;
}

void FirebaseRemoteConfigSdk::SetDefaults(const std::map<std::string, std::string>& defaults) {
  std::lock_guard lock(state_->mutex);
  state_->defaults = defaults;
}

void FirebaseRemoteConfigSdk::FetchAsync(std::chrono::seconds cacheExpiration, FetchCallback onDone) {
  {
    std::lock_guard lock(state_->mutex);
    state_->lastExpiration = cacheExpiration;
    if (state_->settings.Url.empty()) {
      state_->info = ConfigInfo{LastFetchStatus::Failure, FetchFailureReason::Error};
    }
  }
  // Settings are written only in the constructor, so this read needs no lock. The callback runs
  // unlocked and may call Info or GetValue.
  if (state_->settings.Url.empty()) {
    onDone(FetchOutcome::Failed("No remote configuration URL is set on this machine"));
    return;
  }
  HttpRequest request;
  request.url = state_->settings.Url;
  request.headers = {{"Accept", "application/json"}};
  request.timeout = state_->settings.FetchTimeout;
  request.maxBodyBytes = RemoteConfigAnswer::MaxBytes;
  std::shared_ptr<State> state = state_;
  auto answered = [state, onDone = std::move(onDone)](const HttpResponse& response) {
    try {
      // TakeAnswer has released the mutex by the time onDone runs, so the callback can call
      // Activate directly.
      onDone(state->TakeAnswer(response));
    } catch (...) {
      // A throwing caller must not leave the fetch counted as running for ever.
      Log::Exception(std::current_exception());
    }
    state->Finished();
  };
  auto exchange = std::make_shared<HttpExchange>(std::move(request), std::move(answered));
  {
    std::lock_guard lock(state_->mutex);
    // Drops exchanges that are gone, so the list does not grow with every fetch.
    std::erase_if(state_->running, [](const std::weak_ptr<HttpExchange>& weak) { return weak.expired(); });
    state_->running.push_back(exchange);
    // Counted before Start, since the answer may come before Start returns and Finished would then
    // count down from 0.
    ++state_->inFlight;
  }
  try {
    transport_->Start(exchange);
  } catch (const std::exception& error) {
    // A transport that throws is turned into a failed response, so the fetch can end through the
    // same callback.
    exchange->Respond(HttpResponse::ConnectionFailure(error.what()));
  }
}

bool FirebaseRemoteConfigSdk::Activate() {
  std::lock_guard lock(state_->mutex);
  if (!state_->fetched) return false;
  // Replaces the whole active set. A key missing from the new answer falls back to its default,
  // even if it was active before.
  state_->active = std::move(*state_->fetched);
  // Without the reset, a second Activate would return true and install a moved-from map.
  state_->fetched.reset();
  return true;
}

ConfigInfo FirebaseRemoteConfigSdk::Info() const {
  std::lock_guard lock(state_->mutex);
  return state_->info;
}

ConfigValue FirebaseRemoteConfigSdk::GetValue(const std::string& key) const {
  std::lock_guard lock(state_->mutex);
  if (auto found = state_->active.find(key); found != state_->active.end()) {
    return ConfigValue{found->second, ValueSource::RemoteValue};
  }
  if (auto found = state_->defaults.find(key); found != state_->defaults.end()) {
    return ConfigValue{found->second, ValueSource::DefaultValue};
  }
  return ConfigValue{};
}

std::vector<std::string> FirebaseRemoteConfigSdk::Keys() const {
  std::lock_guard lock(state_->mutex);
  // Used as a sorted set: active {b, a} and defaults {a, c} give a, b, c.
  std::map<std::string, bool> all;
  for (const auto& [key, value] : state_->active) all[key] = true;
  for (const auto& [key, value] : state_->defaults) all[key] = true;
  std::vector<std::string> keys;
  keys.reserve(all.size());
  for (const auto& [key, present] : all) keys.push_back(key);
  return keys;
}

std::chrono::seconds FirebaseRemoteConfigSdk::LastCacheExpiration() const {
  std::lock_guard lock(state_->mutex);
  return state_->lastExpiration;
}

bool FirebaseRemoteConfigSdk::WaitUntilIdle(std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  // Called inside a running fetch's callback, this waits out the limit and returns false.
  return state_->idle.wait_for(lock, limit, [this] { return state_->inFlight == 0; });
}

}  // namespace Engine::Sdk
