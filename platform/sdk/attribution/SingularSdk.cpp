/*
 * Records attribution calls in one function-local state: a line in the call list and the engine
 * log, then the data in a list of its own. The user id and the instance set beforehand are read
 * into a snapshot when the SDK starts, and that snapshot doubles as the started flag. The readers
 * hand out copies, so a result already taken does not change with later calls.
 */
#include "platform/sdk/attribution/SingularSdk.hpp"

#include "platform/core/Ref.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdk/attribution/SingularSdkComponent.hpp"

namespace Engine::Sdk {
namespace {

struct AttributionState {
  std::vector<std::string> calls;
  std::string customUserId;
  Ref<SingularSdkComponent> instance;
  std::optional<SingularStart> started;
  std::vector<SingularEvent> events;
  std::vector<SingularPurchase> purchases;
  std::vector<SingularAdData> adRevenues;
  std::vector<bool> dataSharingLimits;
  int trackingOptIns = 0;
};

// Built at the first call, so it does not depend on the initialisation order of statics in other
// files.
AttributionState& State() {
  static AttributionState state;
  return state;
}

void Record(const std::string& call) {
  State().calls.push_back(call);
  Log::Info("[AttributionSdk] " + call);
}

}  // namespace

void SingularSdk::SetCustomUserId(std::string_view userId) {
  // The SDK takes a custom user id only before it starts.
  if (State().started) {
    // The refusal is recorded with its own text, so Calls() tells it from an accepted id; the
    // stored id stays as it was.
    Record("SetCustomUserId refused after the start");
    return;
  }
  Record("SetCustomUserId");
  State().customUserId = std::string(userId);
}

void SingularSdk::SetInstance(SingularSdkComponent* instance) {
  Record("SetInstance");
  State().instance = instance;
}

void SingularSdk::InitializeSingularSdk() {
  Record("Start");
  // The call is recorded before this check, so a repeated start shows in Calls() while the first
  // snapshot stays.
  if (State().started) return;
  SingularStart start;
  start.CustomUserId = State().customUserId;
  // Without an instance the start still counts, with the defaults of SingularStart: empty key and
  // secret, InitializeOnAwake and EnableLogging true, interval 0, InstanceAwake false.
  if (auto* instance = State().instance.Get()) {
    start.SdkKey = instance->SDKKey;
    start.SdkSecret = instance->SDKSecret;
    start.InitializeOnAwake = instance->InitializeOnAwake;
    start.EnableLogging = instance->EnableLogging;
    start.WaitForTrackingAuthorizationWithTimeoutInterval = instance->WaitForTrackingAuthorizationWithTimeoutInterval;
    // True when the start comes from the component's own Awake, which sets the flag first; false
    // when a component is started before it has woken.
    start.InstanceAwake = instance->HasAwoken();
  }
  State().started = start;
}

void SingularSdk::Event(const SingularAttributes& attributes, std::string_view name) {
  Record("Event " + std::string(name));
  State().events.push_back(SingularEvent{std::string(name), attributes});
}

void SingularSdk::InAppPurchase(const StoreProduct& product, const SingularAttributes& attributes, bool isRestored) {
  Record("InAppPurchase " + product.storeSpecificId);
  State().purchases.push_back(SingularPurchase{product, attributes, isRestored});
}

void SingularSdk::AdRevenue(const SingularAdData& adData) {
  Record("AdRevenue " + adData.AdPlatform);
  State().adRevenues.push_back(adData);
}

void SingularSdk::LimitDataSharing(bool limit) {
  Record(std::string("LimitDataSharing ") + (limit ? "true" : "false"));
  State().dataSharingLimits.push_back(limit);
}

void SingularSdk::TrackingOptIn() {
  Record("TrackingOptIn");
  ++State().trackingOptIns;
}

std::vector<std::string> SingularSdk::Calls() { return State().calls; }
std::string SingularSdk::CustomUserId() { return State().customUserId; }
std::optional<SingularStart> SingularSdk::Started() { return State().started; }
std::vector<SingularEvent> SingularSdk::Events() { return State().events; }
std::vector<SingularPurchase> SingularSdk::Purchases() { return State().purchases; }
std::vector<SingularAdData> SingularSdk::AdRevenues() { return State().adRevenues; }
std::vector<bool> SingularSdk::DataSharingLimits() { return State().dataSharingLimits; }
int SingularSdk::TrackingOptIns() { return State().trackingOptIns; }

// Assigning a fresh state also empties the started snapshot, so a user id is taken again. The
// reset itself is not recorded.
void SingularSdk::Reset() { State() = AttributionState(); }

}  // namespace Engine::Sdk
