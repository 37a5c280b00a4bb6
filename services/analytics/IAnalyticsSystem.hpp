/*
 * Defines the contract through which the analytics service drives each back-end without knowing
 * its SDK. Events arrive either as a typed parameter list or as a plain text map, and the
 * interface itself holds no state.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/sdk/purchasing/StoreProduct.hpp"
#include "services/analytics/AnalyticsEventData.hpp"

namespace BrannicGames::Analytics {

// One analytics back-end that the analytics service fans out to.
class IAnalyticsSystem {
 public:
  virtual ~IAnalyticsSystem() = default;

  // Starts the back-end's own work and returns at once.
  virtual void Initialize() = 0;
  virtual void SendEvent(const std::string& eventType, const AnalyticsParameterList& parameters) = 0;
  virtual void SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) = 0;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
  virtual void SetScreen(const std::string& screenName) = 0;
  // May be empty: FirebaseAnalytics returns the empty text until it is ready, so callers must cope
  // with that.
  virtual std::string GetUserId() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Unlike IAnalytics::LogPurchase this carries no validity flag, so an implementation cannot tell
  // an invalid purchase from a valid one.
  virtual void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product) = 0;
  virtual void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                               const std::string& unitId, const std::string& placementId) = 0;
  virtual void IncrementUserProperty(const std::string& propertyName, int32_t increment) = 0;
  virtual void ApplicationPauseChanged(bool pause) = 0;
  virtual void SetUserTrackingConsent(bool agreed) = 0;
};

}  // namespace BrannicGames::Analytics
