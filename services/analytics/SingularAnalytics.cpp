/*
 * Drives the attribution SDK through one State object that the constructors fill and the other
 * methods work on. Initialize runs a coroutine that settles the user id, adds the SDK component to
 * the service object while that is inactive, writes its settings and starts the SDK. The coroutine
 * shares ownership of State, so it can finish after the analytics object is gone. Events and
 * screens refill one attribute map, which is why their methods clear it first.
 */
#include "services/analytics/SingularAnalytics.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "app_core/build_setup/BuildConfig.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/Ref.hpp"
#include "platform/sdk/attribution/SingularSdk.hpp"
#include "platform/sdk/attribution/SingularSdkComponent.hpp"

namespace BrannicGames::Analytics {

using Engine::Sdk::SingularSdk;

struct SingularAnalytics::State {
  std::shared_ptr<ILogger> logger;
  // Can turn null during the start-up wait if the object is destroyed, so it is checked again
  // before use.
  Engine::Ref<Engine::GameObject> serviceObject;
  std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics;
  // Empty unless a constructor was given settings; Configure then reads the build configuration
  // instead.
  std::optional<AttributionSettings> settings;
  std::string UserId;
  // Once true, SetUserId refuses every change.
  bool initialized = false;
  Engine::Sdk::SingularAttributes eventParameters;

  // An empty text means that no id is known yet. Without a platform analytics object it stays
  // empty, so the start-up wait runs to its limit.
  std::string PlatformUserId() const { return firebaseAnalytics ? firebaseAnalytics->GetUserId() : std::string(); }

  // A refused call leaves UserId as it was, so GetUserId keeps returning the id that was handed to
  // the SDK.
  void SetUserId(const std::string& userId) {
    if (initialized) {
      logger->LogError(PackageLogTags::Analytics, "[Singular] SDK does not allow setting user id after initialization");
      return;
    }
    UserId = userId;
    SingularSdk::SetCustomUserId(userId);
  }

  // Sends whatever eventParameters holds at this moment, so callers fill the map first.
  void ReportEvent(const std::string& eventType) {
    logger->Log(PackageLogTags::Analytics, "[Singular] Sending event " + eventType);
    SingularSdk::Event(eventParameters, eventType);
  }
};

namespace {

using State = SingularAnalytics::State;

// Runs during construction: a null object throws here, before any SDK work can begin.
Engine::GameObject* KeptAcrossScenes(Engine::GameObject* object) {
  if (!object) throw std::invalid_argument("SingularAnalytics needs an object for the attribution SDK");
  Engine::Object::DontDestroyOnLoad(object);
  return object;
}

SingularAnalytics::AttributionSettings FromBuildConfig() {
  const auto config = BuildSetuper::Runtime::BuildConfig::Get();
  return SingularAnalytics::AttributionSettings{config->SingularSdkKey(), config->SingularSdkSecret()};
}

// The SDK component's initialisation callback: settings first, then the start.
void Configure(State& state, Engine::Sdk::SingularSdkComponent& sdk) {
  // Settings given at construction win. The build configuration is read only at this point, not
  // when the analytics object is made.
  const SingularAnalytics::AttributionSettings settings = state.settings ? *state.settings : FromBuildConfig();
  sdk.SDKKey = settings.SdkKey;
  sdk.SDKSecret = settings.SdkSecret;
  // The start is made explicitly below, after the settings are in place, so waking the component
  // must not trigger one.
  sdk.InitializeOnAwake = false;
  sdk.EnableLogging = false;
  sdk.WaitForTrackingAuthorizationWithTimeoutInterval = SingularAnalytics::TrackingAuthorizationWaitInterval;
  SingularSdk::SetInstance(&sdk);
  // Set before the start call, so the user id is already locked while the SDK starts.
  state.initialized = true;
  SingularSdk::InitializeSingularSdk();
}

// The component is added to the object while it is inactive, so it wakes only once configured.
void AddSdkComponent(State& state) {
  Engine::GameObject* object = state.serviceObject.Get();
  if (!object) throw std::logic_error("The attribution SDK's object was destroyed before the SDK started");
  // Remembered so that an object which was inactive before stays inactive afterwards.
  const bool wasActive = object->activeSelf();
  object->SetActive(false);
  auto* sdk = object->AddComponent<Engine::Sdk::SingularSdkComponent>();
  Configure(state, *sdk);
  object->SetActive(wasActive);
}

// Races the arrival of the platform id against a timer and returns when either ends, without
// telling which. The caller reads the id again and may find it still empty. The limit counts
// scaled time: at half speed, 30 game seconds last 60 real ones.
Engine::Task<void> WaitForPlatformUserId(std::shared_ptr<State> state) {
  Engine::CancellationTokenSource stop;
  Engine::Task<void> found =
      Engine::Async::WaitUntil([state] { return !state->PlatformUserId().empty(); }, stop.Token());
  Engine::Task<void> timeOut =
      Engine::Async::DelaySeconds(SingularAnalytics::UserIdWaitSeconds, Engine::TimeDomain::Scaled, stop.Token());
  std::vector<Engine::Task<void>> either{found, timeOut};
  co_await Engine::Async::WhenAny(std::move(either));
  // Ends the loser of the race; otherwise the poll for the id, which holds State, could go on
  // after the time-out.
  stop.Cancel();
}

// Takes the pointer by value so that the coroutine frame keeps State alive across its waits. An id
// set before Initialize skips the wait for the platform id.
Engine::Task<void> StartUp(std::shared_ptr<State> state) {
  if (state->UserId.empty()) {
    co_await WaitForPlatformUserId(state);
    state->SetUserId(state->PlatformUserId());
  } else {
    // Gives up one frame, so the component is not added inside the caller's Initialize call.
    co_await Engine::Async::NextFrame();
  }
  AddSdkComponent(*state);
}

}  // namespace

// The other constructors all end up here, directly or through one another, so State exists and the
// object is checked before they add their own parts.
SingularAnalytics::SingularAnalytics(std::shared_ptr<ILogger> logger, Engine::GameObject* serviceObject)
    : state(std::make_shared<State>()) {
  state->logger = std::move(logger);
  state->serviceObject = KeptAcrossScenes(serviceObject);
}

SingularAnalytics::SingularAnalytics(std::shared_ptr<ILogger> logger)
    : SingularAnalytics(std::move(logger), Engine::GameObject::Create("Singular SDK")) {}

SingularAnalytics::SingularAnalytics(std::shared_ptr<ILogger> logger, Engine::GameObject* serviceObject,
                                     std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics)
    : SingularAnalytics(std::move(logger), serviceObject) {
  state->firebaseAnalytics = std::move(firebaseAnalytics);
}

SingularAnalytics::SingularAnalytics(std::shared_ptr<ILogger> logger,
                                     std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics)
    : SingularAnalytics(std::move(logger), Engine::GameObject::Create("Singular SDK"), std::move(firebaseAnalytics)) {}

SingularAnalytics::SingularAnalytics(std::shared_ptr<ILogger> logger,
                                     std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics,
                                     AttributionSettings settings)
    : SingularAnalytics(std::move(logger), std::move(firebaseAnalytics)) {
  state->settings = std::move(settings);
}

void SingularAnalytics::Initialize() { Engine::Async::Forget(StartUp(state)); }

// A parameter value is either text or a number, and each keeps its type on the way to the SDK.
// When a key occurs twice the later value wins: "id" = "a" followed by "id" = "b" sends "b".
void SingularAnalytics::SendEvent(const std::string& eventType, const AnalyticsParameterList& parameters) {
  state->eventParameters.clear();
  for (const AnalyticsParameter& parameter : parameters) {
    if (const auto* text = std::get_if<std::string>(&parameter.parameterValue)) {
      state->eventParameters.insert_or_assign(parameter.parameterKey, *text);
    } else {
      state->eventParameters.insert_or_assign(parameter.parameterKey, std::get<double>(parameter.parameterValue));
    }
  }
  state->ReportEvent(eventType);
}

void SingularAnalytics::SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) {
  state->eventParameters.clear();
  for (const auto& [key, value] : parameters) state->eventParameters.insert_or_assign(key, value);
  state->ReportEvent(eventType);
}

// SetScreen("Shop") sends the event "set_screen" with "screen_name" = "Shop". It calls the SDK
// directly instead of ReportEvent, so it writes no log line.
void SingularAnalytics::SetScreen(const std::string& screenName) {
  state->eventParameters.clear();
  state->eventParameters.insert_or_assign(ScreenEventParameter, screenName);
  SingularSdk::Event(state->eventParameters, SetScreenEvent);
}

std::string SingularAnalytics::GetUserId() { return state->UserId; }

void SingularAnalytics::SetUserId(const std::string& userId) { state->SetUserId(userId); }

// The event name is ignored; the SDK receives the product itself.
void SingularAnalytics::LogPurchase(const std::string&, const Engine::Sdk::StoreProduct& product) {
  state->logger->Log(PackageLogTags::Analytics, "[Singular] Sending purchase of product " + product.storeSpecificId);
  SingularSdk::InAppPurchase(product, {}, false);
}

void SingularAnalytics::LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                                        const std::string& unitId, const std::string& placementId) {
  state->logger->Log(PackageLogTags::Analytics, "[Singular] Logging ad of network " + adNetwork);
  Engine::Sdk::SingularAdData adData{adNetwork, currencyCode, value, {}, {}};
  adData.AdPlacementName = placementId;
  adData.AdUnitId = unitId;
  SingularSdk::AdRevenue(adData);
}

// The SDK's switch is the reverse of consent: agreed = true lifts the sharing limit and then opts
// in, while agreed = false sets the limit and makes no further call.
void SingularAnalytics::SetUserTrackingConsent(bool agreed) {
  SingularSdk::LimitDataSharing(!agreed);
  if (agreed) SingularSdk::TrackingOptIn();
}

// The interface demands these three, but they forward nothing to the SDK.
void SingularAnalytics::SetUserProperty(const std::string&, const std::string&) {}
void SingularAnalytics::IncrementUserProperty(const std::string&, int32_t) {}
void SingularAnalytics::ApplicationPauseChanged(bool) {}

// Tells that the start call was reached, not that the SDK has finished starting.
bool SingularAnalytics::IsInitialized() const { return state->initialized; }

// Null once the object has been destroyed.
Engine::GameObject* SingularAnalytics::ServiceObject() const { return state->serviceObject.Get(); }

}  // namespace BrannicGames::Analytics
