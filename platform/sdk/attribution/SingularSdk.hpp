#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/sdk/purchasing/StoreProduct.hpp"

namespace Engine::Sdk {

class SingularSdkComponent;

using SingularAttributeValue = std::variant<std::string, double>;
using SingularAttributes = std::map<std::string, SingularAttributeValue>;

// An ad's revenue as the attribution SDK takes it.
struct SingularAdData {
  std::string AdPlatform;
  std::string Currency;
  double Revenue = 0.0;
  std::string AdPlacementName;
  std::string AdUnitId;
};

struct SingularEvent {
  std::string Name;
  SingularAttributes Attributes;
};

struct SingularPurchase {
  StoreProduct Product;
  SingularAttributes Attributes;
  bool IsRestored = false;
};

// What the SDK started with: the settings of its instance and the custom user id it held then.
struct SingularStart {
  std::string CustomUserId;
  std::string SdkKey;
  std::string SdkSecret;
  bool InitializeOnAwake = true;
  bool EnableLogging = true;
  int WaitForTrackingAuthorizationWithTimeoutInterval = 0;
  bool InstanceAwake = false;
};

// Stand-in for the attribution service's SDK. It opens no connection: it keeps what it was sent,
// for tests to read, and writes one engine log line per call, never with the key, the secret
// or a user id. The custom user id is taken only before the SDK starts. Main thread only.
class SingularSdk {
 public:
  SingularSdk() = delete;

  static void SetCustomUserId(std::string_view userId);
  static void SetInstance(SingularSdkComponent* instance);
  // Starts the SDK with its instance's settings; a second start changes nothing.
  static void InitializeSingularSdk();
  static void Event(const SingularAttributes& attributes, std::string_view name);
  static void InAppPurchase(const StoreProduct& product, const SingularAttributes& attributes, bool isRestored);
  static void AdRevenue(const SingularAdData& adData);
  static void LimitDataSharing(bool limit);
  static void TrackingOptIn();

  // What was sent. Calls() names every call in order ("SetCustomUserId", "Start", ...).
  static std::vector<std::string> Calls();
  static std::string CustomUserId();
  static std::optional<SingularStart> Started();
  static std::vector<SingularEvent> Events();
  static std::vector<SingularPurchase> Purchases();
  static std::vector<SingularAdData> AdRevenues();
  static std::vector<bool> DataSharingLimits();
  static int TrackingOptIns();

  static void Reset();
};

}  // namespace Engine::Sdk
