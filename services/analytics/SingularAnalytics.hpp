#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app_core/build_setup/AttributionSettings.hpp"
#include "app_core/logger/ILogger.hpp"
#include "platform/core/GameObject.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/IAnalyticsSystem.hpp"

namespace BrannicGames::Analytics {

// The analytics back-end of the attribution service. The attribution SDK takes a custom user
// id only before it starts, so the start waits (at most 30 s of game time) for the analytics
// platform's user id and hands it over first. Events, screens, purchases, ad revenue and
// consent go to the SDK at once. Main thread only.
class SingularAnalytics : public IAnalyticsSystem {
 public:
  static constexpr const char* SetScreenEvent = "set_screen";
  static constexpr const char* ScreenEventParameter = "screen_name";
  // The longest wait for the platform user id, in seconds of scaled game time.
  static constexpr double UserIdWaitSeconds = 30.0;
  // The SDK's wait for the device's tracking authorisation (its interval setting).
  static constexpr int TrackingAuthorizationWaitInterval = 300;

  using AttributionSettings = BuildSetuper::Runtime::AttributionSettings;

  // The SDK lives on `serviceObject` (kept across scene loads), or on a new object named
  // "Singular SDK". The SDK key and secret are read from the build configuration when the SDK
  // is configured.
  SingularAnalytics(std::shared_ptr<ILogger> logger, Engine::GameObject* serviceObject);
  explicit SingularAnalytics(std::shared_ptr<ILogger> logger);
  SingularAnalytics(std::shared_ptr<ILogger> logger, Engine::GameObject* serviceObject,
                    std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics);
  SingularAnalytics(std::shared_ptr<ILogger> logger, std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics);
  // As above with the key and secret given (tests use dummy values).
  SingularAnalytics(std::shared_ptr<ILogger> logger, std::shared_ptr<Firebase::FirebaseAnalytics> firebaseAnalytics,
                    AttributionSettings settings);

  // Starts the SDK's start-up routine and returns at once.
  void Initialize() override;
  void SendEvent(const std::string& eventType, const AnalyticsParameterList& parameters) override;
  void SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void SetScreen(const std::string& screenName) override;
  // The custom user id given to the SDK.
  std::string GetUserId() override;
  // Refused, with an error line, once the SDK has started.
  void SetUserId(const std::string& userId) override;
  void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product) override;
  void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                       const std::string& unitId, const std::string& placementId) override;
  void IncrementUserProperty(const std::string& propertyName, int32_t increment) override;
  void ApplicationPauseChanged(bool pause) override;
  void SetUserTrackingConsent(bool agreed) override;

  bool IsInitialized() const;
  Engine::GameObject* ServiceObject() const;

  struct State;

 private:
  std::shared_ptr<State> state;
};

}  // namespace BrannicGames::Analytics
