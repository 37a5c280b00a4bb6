#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/analytics/IAnalyticsSystem.hpp"
#include "services/analytics/IUserPropertyManager.hpp"

namespace BrannicGames::Analytics {

// The analytics every part of the game reports to. It hands each call, in the order the
// back-ends were added, to every back-end; checks events against the limits the outside
// services accept; writes one log line per event; and holds the events sent before Initialize
// to send them, in order, right after it. Only event calls are guarded: a bad event or a failing
// back-end is logged and drops that event. The other calls pass a back-end's failure to the
// caller. Main thread only, apart from subscribing to the three notifications.
class AnalyticsService : public IUserPropertyManager, public IAnalytics {
 public:
  static constexpr std::string_view EventNameIsLargerThanLimitErrorMessage =
      "QVAnalytics: Event name is larger than limit";
  static constexpr std::string_view NumberOfEventParametersIsAboveLimitErrorMessage =
      "QVAnalytics: number of event parameters has passed the allowed limit";
  static constexpr std::string_view EventParameterNameIsLargerThanLimitErrorMessage =
      "QVAnalytics: Event parameter name is larger than limit";
  static constexpr std::string_view EventParameterValueIsLargerThanLimitErrorMessage =
      "QVAnalytics: Event parameter value is larger than limit";

  // The limits, in 16-bit text units (what the outside services count).
  static constexpr size_t MaxEventNameLength = 40;
  static constexpr size_t MaxEventParameterCount = 25;
  static constexpr size_t MaxEventParameterNameLength = 40;
  static constexpr size_t MaxEventParameterValueLength = 100;

  // Fails with std::invalid_argument without a logger.
  explicit AnalyticsService(std::shared_ptr<ILogger> logger);

  // Appends the back-ends in order; one added twice gets every call twice. A back-end added
  // after Initialize only sees later calls and is not initialised by the service. Fails with
  // std::invalid_argument, adding none, when one of them is null.
  void AddAnalyticsSystem(const std::vector<std::shared_ptr<IAnalyticsSystem>>& systemsToAdd);
  // Starts every back-end, then sends the held events in the order they came.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }

  void SetScreen(const std::string& screenName) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void IncrementUserProperty(const std::string& propertyName, int32_t increment) override;
  // Nothing happens for an invalid purchase or in a development build.
  void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product, bool isValid) override;
  // A null list counts as no parameters.
  void SendEvent(const std::string& eventName, AnalyticsParameterListPtr eventParameters) override;
  void SendEvent(const AnalyticsEventData& analyticsEventData) override;
  using IAnalytics::SendEvent;
  void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                       const std::string& unitId, const std::string& placementId) override;
  void SetUserId(const std::string& userId) override;
  std::vector<std::string> GetUserIds() override;
  // A transaction id: this app run's random identifier, the local date and time
  // ("MM/dd/yyyy HH:mm:ss") and ten letters or digits from the engine's random generator. The
  // run identifier stands where a device identifier could: transaction ids go to outside
  // services with every credit change, whatever the player agreed to, so they must not carry
  // anything that identifies the device.
  std::string GenerateUniqueString() override;
  void SetUserTrackingConsent(bool agreed) override;
  // The app was paused (true) or resumed; passed on to every back-end.
  void ApplicationPauseChanged(bool pause);

  Engine::Event<const AdImpressionAnalyticsInfo&>& OnLogAdImpression() override { return onLogAdImpression; }
  Engine::Event<const EventAnalyticsInfo&>& OnLogEvent() override { return onLogEvent; }
  Engine::Event<const PurchaseAnalyticsInfo&>& OnLogPurchase() override { return onLogPurchase; }

  // The event's log line, checking the limits as it goes: "[name:", then "\n    key=value," per
  // parameter with the last comma dropped, then "]". Fails with std::invalid_argument carrying
  // the first limit message that applies.
  static std::string BuildEventLogLine(const std::string& eventName, const AnalyticsParameterList& eventParameters);

 private:
  void SendInitializedEvent(const std::string& eventName, const AnalyticsParameterListPtr& eventParameters);
  void LogEventFailure(const std::string& message) const;
  // The back-ends as they stand when a call starts, so a back-end added during the call does
  // not change the loop.
  std::vector<std::shared_ptr<IAnalyticsSystem>> Systems() const { return analyticsSystems; }

  std::vector<std::shared_ptr<IAnalyticsSystem>> analyticsSystems;
  std::vector<AnalyticsEventData> cachedEventDataToSend;
  std::shared_ptr<ILogger> logger;
  bool isInitialized = false;
  Engine::Event<const AdImpressionAnalyticsInfo&> onLogAdImpression;
  Engine::Event<const EventAnalyticsInfo&> onLogEvent;
  Engine::Event<const PurchaseAnalyticsInfo&> onLogPurchase;
};

}  // namespace BrannicGames::Analytics
