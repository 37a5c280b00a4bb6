#include "services/remote_config/RemoteConfigFirebase.hpp"

#include <chrono>
#include <stdexcept>

#include "services/analytics/CreationDate.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/remote_config/ConfigDefaults.hpp"

namespace BrannicGames::Firebase {
namespace {
const char* FailureReasonName(Engine::Sdk::FetchFailureReason reason) {
  switch (reason) {
    case Engine::Sdk::FetchFailureReason::Invalid: return "Invalid";
    case Engine::Sdk::FetchFailureReason::Throttled: return "Throttled";
    case Engine::Sdk::FetchFailureReason::Error: return "Error";
  }
  return "Error";
}
}  // namespace

struct RemoteConfigFirebase::Core {
  std::shared_ptr<ILogger> logger;
  Engine::Sdk::FirebaseRemoteConfigSdk* service = nullptr;
  const RemoteConfigFirebase* sender = nullptr;
  CompleteFetchEvent onCompleteFetch;
};

RemoteConfigFirebase::RemoteConfigFirebase(std::shared_ptr<ILogger> logger)
    : RemoteConfigFirebase(std::move(logger), Engine::Sdk::FirebaseRemoteConfigSdk::DefaultInstance()) {}

RemoteConfigFirebase::RemoteConfigFirebase(std::shared_ptr<ILogger> logger,
                                           std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service)
    : service_(std::move(service)), core_(std::make_shared<Core>()) {
  if (!logger || !service_) throw std::invalid_argument("RemoteConfigFirebase needs a logger and a service");
  core_->logger = std::move(logger);
  core_->service = service_.get();
  core_->sender = this;
}

RemoteConfigFirebase::CompleteFetchEvent& RemoteConfigFirebase::OnCompleteFetch() { return core_->onCompleteFetch; }

Engine::Task<void> RemoteConfigFirebase::Initialize() {
  // The answer is not looked at: without the platform's dependencies the service still serves
  // its defaults.
  co_await FirebaseInitializer::CheckFirebaseDependencies();
  EnsureCreationDate();
  LoadAndSetRemoteConfigDefaultValues();
  Fetch();
}

void RemoteConfigFirebase::EnsureCreationDate() {
  // The fetch may be answered by the player's creation date. App analytics starts only after
  // the remote configuration, so on a first launch nothing has stored the date yet and waiting
  // for it would only run out: it is stored here instead, as app analytics would store it (the
  // day of the first launch), and app analytics then finds and reports that same date.
  Analytics::CreationDate::StoredOrToday();
}

void RemoteConfigFirebase::LoadAndSetRemoteConfigDefaultValues() {
  service_->SetDefaults(ConfigDefaults::GetDefaultValues());
}

void RemoteConfigFirebase::Fetch() {
  // Held weakly: a completion that ends after this back-end is gone has nobody to tell.
  std::weak_ptr<Core> weakCore = core_;
  service_->FetchAsync(std::chrono::seconds(0), [weakCore](const Engine::Sdk::FetchOutcome& outcome) {
    if (auto core = weakCore.lock()) FetchCompleted(*core, outcome);
  });
}

void RemoteConfigFirebase::FetchCompleted(Core& core, const Engine::Sdk::FetchOutcome& outcome) {
  using State = Engine::Sdk::FetchOutcome::State;
  ILogger& logger = *core.logger;
  if (outcome.Result == State::Canceled) {
    logger.LogError(PackageLogTags::RemoteConfig, "Fetch canceled.");
  } else if (outcome.Result == State::Failed) {
    logger.LogError(PackageLogTags::RemoteConfig, "Fetch encountered an error: " + outcome.Message + ".");
    for (const auto& inner : outcome.InnerErrors) {
      logger.LogError(PackageLogTags::RemoteConfig, "Inner exception Message: " + inner.Message + ". Stack trace: " +
                                                        inner.StackTrace + ". Help link " + inner.HelpLink);
    }
  } else {
    logger.Log(PackageLogTags::RemoteConfig, "Fetch completed successfully.");
    try {
      ApplyFetchedData(core);
    } catch (...) {
      // A failed activation raises no event: the facade completes through its time-out.
      logger.LogException(PackageLogTags::RemoteConfig, std::current_exception());
      return;
    }
  }
  if (core.onCompleteFetch.HasSubscribers()) {
    logger.Log(PackageLogTags::RemoteConfig, "Executing OnCompleteFetch");
    core.onCompleteFetch.Invoke(core.sender, FetchCompleteEventArgs{});
  }
}

void RemoteConfigFirebase::ApplyFetchedData(Core& core) {
  ILogger& logger = *core.logger;
  logger.Log(PackageLogTags::RemoteConfig, "Applying fetched data ...");
  const Engine::Sdk::ConfigInfo info = core.service->Info();
  switch (info.Status) {
    case Engine::Sdk::LastFetchStatus::Success:
      core.service->Activate();
      logger.Log(PackageLogTags::RemoteConfig, "Remote data is available now.");
      break;
    case Engine::Sdk::LastFetchStatus::Failure:
      logger.Log(PackageLogTags::RemoteConfig,
                 std::string("Fetch failed. Failure reason: ") + FailureReasonName(info.FailureReason));
      break;
    case Engine::Sdk::LastFetchStatus::Pending:
      logger.Log(PackageLogTags::RemoteConfig, "Fetch status is pending.");
      break;
  }
}

bool RemoteConfigFirebase::HasKeyValue(const std::string& key) const {
  return service_->GetValue(key).Source != Engine::Sdk::ValueSource::StaticValue;
}

std::string RemoteConfigFirebase::GetStringValue(const std::string& key) const {
  return service_->GetValue(key).StringValue;
}

bool RemoteConfigFirebase::GetBooleanValue(const std::string& key) const { return service_->GetValue(key).BooleanValue(); }

double RemoteConfigFirebase::GetDoubleValue(const std::string& key) const { return service_->GetValue(key).DoubleValue(); }

std::vector<std::string> RemoteConfigFirebase::GetAllKeys() const { return service_->Keys(); }

}  // namespace BrannicGames::Firebase
