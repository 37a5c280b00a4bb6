/*
 * Runs a fetch against a time-out and serves settings from whatever the service holds when the
 * first of them ends. Both paths claim the shared gate, and the winner has
 * DispachFetchCompleteEvent copy the service's values, validate the copy and complete Initialized.
 * Reads then go through ResolveValue, which picks between that copy and the built-in defaults. A
 * read before completion sets lockedInDefault, which keeps ResolveValue on the defaults from then
 * on.
 */
#include "services/remote_config/RemoteConfig.hpp"

#include <array>
#include <atomic>
#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "services/remote_config/ConfigDefaults.hpp"

namespace BrannicGames::Firebase {
namespace {

constexpr std::array<const char*, 4> kExperiments = {"experiment_1", "experiment_2", "experiment_3", "experiment_4"};

std::string WithKey(const char* format, const std::string& key) {
  // The format must contain "{0}": without it find gives npos and replace throws. Only the first
  // one is filled in.
  std::string text = format;
  text.replace(text.find("{0}"), 3, key);
  return text;
}

}  // namespace

// Shared with the back-end's event handler, which may run on a worker thread after this facade
// is gone. Only `claimed` is touched off the main thread.
struct RemoteConfig::CompletionGate {
  std::atomic<bool> claimed{false};
  Engine::FrameLoop* loop = nullptr;  // the main thread's, set before the fetch starts
  RemoteConfig* owner = nullptr;      // main thread only; null once the facade is gone
};

RemoteConfig::RemoteConfig(std::shared_ptr<ILogger> logger)
    : RemoteConfig(std::move(logger), Engine::Sdk::FirebaseRemoteConfigSdk::DefaultInstance()) {}

RemoteConfig::RemoteConfig(std::shared_ptr<ILogger> logger, std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service)
    : logger(std::move(logger)), service(std::move(service)), gate(std::make_shared<CompletionGate>()) {
  // The parameters hide the members and have been moved from, so the check has to go through
  // this->.
  if (!this->logger || !this->service) throw std::invalid_argument("RemoteConfig needs a logger and a service");
  gate->owner = this;
}

RemoteConfig::~RemoteConfig() {
  // A completion already queued on the main thread still runs later; it finds null here and does
  // nothing.
  gate->owner = nullptr;
  timeoutCancellation.Cancel();
}

Engine::Task<void> RemoteConfig::Initialize() {
  Engine::FrameLoop* loop = Engine::FrameLoop::Current();
  if (!loop) throw std::logic_error("RemoteConfig::Initialize needs the frame loop of the main thread");
  gate->loop = loop;
  // Started before the steps that can throw, so that completion still comes, through the time-out,
  // when one of them fails.
  PerformTimeout(TIMEOUT_LIMIT).Forget();
  defaultValues = &ConfigDefaults::GetDefaultValues();
  remoteConfigValidator = std::make_unique<RemoteConfigValidator>(logger);
  remoteConfigValidator->Init();
  firebaseRemoteConfig = std::make_shared<RemoteConfigFirebase>(logger, service);
  std::shared_ptr<CompletionGate> sharedGate = gate;
  // Subscribed before the back-end starts, since the fetch may end at any moment after that. The
  // handler holds the gate and not this, which may be gone by then.
  firebaseRemoteConfig->OnCompleteFetch().Add(
      [sharedGate](const RemoteConfigFirebase*, const FetchCompleteEventArgs&) { OnFetchComplete(sharedGate); });
  co_await firebaseRemoteConfig->Initialize();
}

Engine::Task<void> RemoteConfig::PerformTimeout(int milliseconds) {
  try {
    co_await Engine::Async::Delay(milliseconds, Engine::TimeDomain::Realtime, timeoutCancellation.Token());
  } catch (const Engine::OperationCanceledException&) {
    co_return;  // the facade is gone
  }
  // exchange returns the old value, so only the first caller sees false. If a worker claims at
  // 9990 ms and its post is still queued at 10000 ms, the time-out stops here and the queued call
  // completes.
  if (gate->claimed.exchange(true)) co_return;
  DispachFetchCompleteEvent(true);
}

void RemoteConfig::OnFetchComplete(const std::shared_ptr<CompletionGate>& gate) {
  if (gate->claimed.exchange(true)) return;
  if (Engine::FrameLoop::Current() == gate->loop) {
    if (gate->owner) gate->owner->DispachFetchCompleteEvent(false);
    return;
  }
  // The owner is looked at inside the posted call, on the main thread, where the destructor clears
  // it; testing it here would race with that.
  gate->loop->GetMainThreadQueue().Post([gate] {
    if (gate->owner) gate->owner->DispachFetchCompleteEvent(false);
  });
}

void RemoteConfig::DispachFetchCompleteEvent(bool timeout) {
  logger->Log(PackageLogTags::RemoteConfig, std::string("Fetch Completed. Timeout: ") + (timeout ? "True" : "False") + ".");
  if (timeout) logger->LogWarning(PackageLogTags::RemoteConfig, TIMEOUT_WARNING);
  TakeRemoteValues();
  ValidateRemoteConfigs();
  // Comes after the copy and its validation, so whoever waits on Initialized reads settled values,
  // and before the event, so a handler that reads does not trip the early-read lock.
  initialized.SetResult(true);
  logger->Log(PackageLogTags::RemoteConfig, "Initialized: True");
  LogExperiments();
  if (finishedInitialization.HasSubscribers()) finishedInitialization.Invoke();
}

void RemoteConfig::TakeRemoteValues() {
  if (!firebaseRemoteConfig) return;  // Initialize failed before the back-end was made
  for (const std::string& key : firebaseRemoteConfig->GetAllKeys()) {
    Engine::Sdk::ConfigValue value = service->GetValue(key);
    // A static value means the service has nothing for the key. Registered defaults pass this
    // test, so the copy can hold them beside fetched values.
    if (value.Source == Engine::Sdk::ValueSource::StaticValue) continue;
    // Copies the text before the next line moves the value away.
    remoteValuesInOrder.emplace_back(key, value.StringValue);
    remoteValues.emplace(key, std::move(value));
  }
}

void RemoteConfig::ValidateRemoteConfigs() {
  remoteIsValid = true;
  // One verdict covers the whole copy: if it is false, ResolveValue uses the built-in default for
  // every key.
  if (remoteConfigValidator) remoteIsValid = remoteConfigValidator->Validate(remoteValuesInOrder);
}

void RemoteConfig::LogExperiments() {
  for (const char* name : kExperiments) {
    // Looks in the copy directly, so an absent experiment sets no property and logs no fallback
    // line.
    auto found = remoteValues.find(name);
    if (found == remoteValues.end()) continue;
    Engine::Sdk::FirebaseAnalyticsSdk::SetUserProperty(name, found->second.StringValue);
    logger->Log(PackageLogTags::RemoteConfig, std::string("Set property ") + name + " to " + found->second.StringValue);
  }
}

void RemoteConfig::ValidateInitialization() {
  if (initialized.IsCompleted()) return;
  Engine::Log::Error(EARLY_READ_ERROR);
  lockedInDefault = true;
}

RemoteConfig::ResolvedValue RemoteConfig::ResolveValue(const std::string& key) {
  ValidateInitialization();
  if (remoteIsValid && !lockedInDefault) {
    auto found = remoteValues.find(key);
    // An empty remote text counts as no value and falls through to the default.
    if (found != remoteValues.end() && !found->second.StringValue.empty()) {
      // A registered default is marked as not fetched, so a misfit in it throws to the caller of
      // the typed GetValue and is not retried against the defaults.
      return ResolvedValue{found->second.StringValue, found->second.Source == Engine::Sdk::ValueSource::RemoteValue};
    }
    logger->Log(PackageLogTags::RemoteConfig, WithKey(REMOTE_FALLBACK_TO_DEFAULT_MESSAGE, key));
  }
  std::string value;
  // An empty default is reported like a missing one here, while GetDefaultValue returns it without
  // an error line.
  if (TryGetDefaultValue(key, value) && !value.empty()) return ResolvedValue{value, false};
  logger->LogError(PackageLogTags::RemoteConfig, WithKey(DEFAULT_VALUE_ERROR, key));
  return ResolvedValue{};
}

std::string RemoteConfig::GetValue(const std::string& key) { return ResolveValue(key).text; }

std::string RemoteConfig::GetRemoteValue(const std::string& key) {
  ValidateInitialization();
  // After completion the copy answers, whatever the validation verdict or the lock; before it, the
  // back-end is asked directly.
  if (initialized.IsCompleted()) {
    auto found = remoteValues.find(key);
    return found == remoteValues.end() ? std::string() : found->second.StringValue;
  }
  if (!firebaseRemoteConfig || !firebaseRemoteConfig->HasKeyValue(key)) return {};
  return firebaseRemoteConfig->GetStringValue(key);
}

std::string RemoteConfig::GetDefaultValue(const std::string& key) {
  std::string value;
  if (TryGetDefaultValue(key, value)) return value;
  logger->LogError(PackageLogTags::RemoteConfig, WithKey(DEFAULT_VALUE_ERROR, key));
  return {};
}

bool RemoteConfig::TryGetDefaultValue(const std::string& key, std::string& value) {
  ValidateInitialization();
  value.clear();
  if (!defaultValues) return false;
  auto found = defaultValues->find(key);
  if (found == defaultValues->end()) return false;
  value = found->second;
  return true;
}

void RemoteConfig::ReportRecordMisfit(const std::string& key, const std::string& reason) {
  logger->LogError(PackageLogTags::RemoteConfig,
                   "[RemoteConfig] " + key + " remote value does not fit its record, using the default: " + reason);
}

}  // namespace BrannicGames::Firebase
