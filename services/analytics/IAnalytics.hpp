#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/sdk/purchasing/StoreProduct.hpp"
#include "services/analytics/AdImpressionAnalyticsInfo.hpp"
#include "services/analytics/AnalyticsEventData.hpp"
#include "services/analytics/EventAnalyticsInfo.hpp"
#include "services/analytics/PurchaseAnalyticsInfo.hpp"

namespace BrannicGames::Analytics {

// The one analytics interface of game and service code. Nothing it does throws into the caller
// for an event: a bad event is logged and dropped.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void SetScreen(const std::string& screenName) = 0;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
  virtual void IncrementUserProperty(const std::string& propertyName, int32_t increment) = 0;
  virtual void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product,
                           bool isValid) = 0;
  virtual void SendEvent(const std::string& eventName, AnalyticsParameterListPtr eventParameters) = 0;
  virtual void SendEvent(const AnalyticsEventData& analyticsEventData) = 0;
  virtual void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                               const std::string& unitId, const std::string& placementId) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual std::vector<std::string> GetUserIds() = 0;
  // A transaction id: an identifier of the app run (never of the device), the local date and
  // time, ten random letters or digits.
  virtual std::string GenerateUniqueString() = 0;
  virtual void SetUserTrackingConsent(bool agreed) = 0;

  // Raised after an ad impression, an event or a purchase went to every back-end. Subscribing and
  // unsubscribing are safe from any thread.
  virtual Engine::Event<const AdImpressionAnalyticsInfo&>& OnLogAdImpression() = 0;
  virtual Engine::Event<const EventAnalyticsInfo&>& OnLogEvent() = 0;
  virtual Engine::Event<const PurchaseAnalyticsInfo&>& OnLogPurchase() = 0;

  // Convenience for callers that build a fresh list: the list becomes the event's own.
  void SendEvent(const std::string& eventName, AnalyticsParameterList eventParameters) {
    SendEvent(eventName, std::make_shared<AnalyticsParameterList>(std::move(eventParameters)));
  }
};

}  // namespace BrannicGames::Analytics
