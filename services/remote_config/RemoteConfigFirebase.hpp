#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/sdk/remote_config/FirebaseRemoteConfigSdk.hpp"
#include "services/analytics/CreationDate.hpp"

namespace BrannicGames::Firebase {

// The arguments of OnCompleteFetch: none.
struct FetchCompleteEventArgs {};

// The only code that talks to the remote-configuration service. Initialize waits for the
// platform's dependency check, makes sure the creation-date preference exists (storing it on a
// first launch), registers the built-in defaults and starts the one fetch of the run. The fetch ends on the service's
// worker thread: FetchCompleted logs how it went, activates what arrived and raises
// OnCompleteFetch there, so its handlers must be safe to run off the main thread.
class RemoteConfigFirebase {
 public:
  using CompleteFetchEvent = Engine::Event<const RemoteConfigFirebase*, const FetchCompleteEventArgs&>;

  static constexpr const char* CreationDatePreference = Analytics::CreationDate::PreferenceKey;

  // Over the game's service (FirebaseRemoteConfigSdk::DefaultInstance).
  explicit RemoteConfigFirebase(std::shared_ptr<ILogger> logger);
  RemoteConfigFirebase(std::shared_ptr<ILogger> logger, std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service);
  RemoteConfigFirebase(const RemoteConfigFirebase&) = delete;
  RemoteConfigFirebase& operator=(const RemoteConfigFirebase&) = delete;

  // Raised once per initialisation, when the fetch has ended (and, after a successful fetch,
  // the activation). Subscribe before Initialize.
  CompleteFetchEvent& OnCompleteFetch();

  // Main thread. Completes once the fetch request has been handed to the service; it does not
  // wait for the answer. Fails when the check or registering the defaults fails.
  Engine::Task<void> Initialize();

  // True when the service holds a fetched or a default value for the key.
  bool HasKeyValue(const std::string& key) const;
  std::string GetStringValue(const std::string& key) const;
  bool GetBooleanValue(const std::string& key) const;
  double GetDoubleValue(const std::string& key) const;
  // Every key the service holds a value for, now.
  std::vector<std::string> GetAllKeys() const;

  // The steps of Initialize.
  // The creation date is in the preferences afterwards: kept when stored, else today's.
  void EnsureCreationDate();
  void LoadAndSetRemoteConfigDefaultValues();
  void Fetch();

 private:
  // What the fetch's completion uses on the worker thread; it holds no strong reference to the
  // service, whose destructor waits for that completion.
  struct Core;
  static void FetchCompleted(Core& core, const Engine::Sdk::FetchOutcome& outcome);
  static void ApplyFetchedData(Core& core);

  std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service_;
  std::shared_ptr<Core> core_;
};

}  // namespace BrannicGames::Firebase
