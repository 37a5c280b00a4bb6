#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/sdk/remote_config/FirebaseRemoteConfigSdk.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "services/remote_config/RemoteConfigFirebase.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"

namespace BrannicGames::Firebase {

// The remote configuration over the back-end RemoteConfigFirebase, with built-in defaults
// (ConfigDefaults) and schemas (RemoteConfigValidator). Initialize starts a 10000 ms real-time
// time-out and the back-end; completion comes from the back-end's fetch event or from the
// time-out, whichever is first, and only the first counts: the claim is one atomic step, taken
// on whichever thread gets there first. The work of completion (validation, experiments,
// Initialized, FinishedInitialization) always runs on the main thread: a fetch that ends on a
// worker hands it to the frame loop's main-thread queue, so it runs at the start of the next
// frame.
//
// At completion the values the service then holds are taken as they are and validated once;
// reads use that copy, so values the service activates later (a fetch that ends after the
// time-out) are never used without validation.
class RemoteConfig final : public IRemoteConfig {
 public:
  static constexpr int TIMEOUT_LIMIT = 10000;
  static constexpr const char* DEFAULT_VALUE_ERROR = "[RemoteConfig] {0} key not found in default values!";
  static constexpr const char* REMOTE_FALLBACK_TO_DEFAULT_MESSAGE =
      "[RemoteConfig] {0} key not found in remote falling back to default";
  static constexpr const char* TIMEOUT_WARNING = "[RemoteConfig] Timeout, move on.";
  static constexpr const char* EARLY_READ_ERROR =
      "[Remote Config] Trying to GetValue before initialization is completed, the game will only use default values "
      "now to assure consistency :(";

  // Over the game's service (FirebaseRemoteConfigSdk::DefaultInstance).
  explicit RemoteConfig(std::shared_ptr<ILogger> logger);
  RemoteConfig(std::shared_ptr<ILogger> logger, std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service);
  ~RemoteConfig() override;
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Main thread, with a frame loop running. Fails for a broken default or schema resource.
  Engine::Task<void> Initialize();

  Engine::Event<>& FinishedInitialization() override { return finishedInitialization; }
  Engine::Task<bool> Initialized() const override { return initialized.GetTask(); }

  using IRemoteConfig::GetValue;
  std::string GetValue(const std::string& key) override;
  std::string GetRemoteValue(const std::string& key) override;
  std::string GetDefaultValue(const std::string& key) override;
  bool TryGetDefaultValue(const std::string& key, std::string& value);

 protected:
  void ValidateInitialization() override;
  ResolvedValue ResolveValue(const std::string& key) override;
  void ReportRecordMisfit(const std::string& key, const std::string& reason) override;

 private:
  struct CompletionGate;

  Engine::Task<void> PerformTimeout(int milliseconds);
  // The back-end's event, on the thread the fetch ended on.
  static void OnFetchComplete(const std::shared_ptr<CompletionGate>& gate);
  // Main thread, once.
  void DispachFetchCompleteEvent(bool timeout);
  void TakeRemoteValues();
  void ValidateRemoteConfigs();
  void LogExperiments();

  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service;
  Engine::Event<> finishedInitialization;
  Engine::TaskCompletionSource<bool> initialized;
  std::shared_ptr<RemoteConfigFirebase> firebaseRemoteConfig;
  const std::map<std::string, std::string>* defaultValues = nullptr;
  // The service's values at completion: (key, value) in the order the back-end lists them.
  std::map<std::string, Engine::Sdk::ConfigValue> remoteValues;
  std::vector<std::pair<std::string, std::string>> remoteValuesInOrder;
  bool remoteIsValid = false;
  bool lockedInDefault = false;
  std::unique_ptr<RemoteConfigValidator> remoteConfigValidator;
  std::shared_ptr<CompletionGate> gate;
  Engine::CancellationTokenSource timeoutCancellation;
};

}  // namespace BrannicGames::Firebase
