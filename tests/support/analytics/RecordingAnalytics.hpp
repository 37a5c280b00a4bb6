/*
 * Replaces the analytics service in tests with one that remembers events and ignores most other
 * calls. Both SendEvent forms end in the public events list, which a test reads directly or
 * through EventTexts. Screens, user properties, purchases, ad impressions and consent leave no
 * record.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/IAnalytics.hpp"

namespace Vantorel::Testing::Economy {

// An analytics service that keeps every event sent to it and hands out the transaction ids
// "tx-1", "tx-2", ... in order.
class RecordingAnalytics : public BrannicGames::Analytics::IAnalytics {
 public:
  using AnalyticsEventData = BrannicGames::Analytics::AnalyticsEventData;

  std::vector<AnalyticsEventData> events;
  // Counts the ids handed out so far. It is raised before use, so the first id is "tx-1" and the
  // value equals the last number given.
  int idsMade = 0;
  // While true, either SendEvent form throws std::runtime_error and keeps nothing.
  bool throwOnSend = false;

  // The text form of every event: "name[key=value,...]".
  std::vector<std::string> EventTexts() const;

  void SetScreen(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void IncrementUserProperty(const std::string&, int32_t) override {}
  void LogPurchase(const std::string&, const Engine::Sdk::StoreProduct&, bool) override {}
  using IAnalytics::SendEvent;
  void SendEvent(const std::string& eventName, BrannicGames::Analytics::AnalyticsParameterListPtr parameters) override;
  void SendEvent(const AnalyticsEventData& analyticsEventData) override;
  void LogAdImpression(double, const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void SetUserId(const std::string&) override {}
  std::vector<std::string> GetUserIds() override { return {}; }
  std::string GenerateUniqueString() override { return "tx-" + std::to_string(++idsMade); }
  void SetUserTrackingConsent(bool) override {}
  // The three event getters return references to members, so they are valid only as long as this
  // object lives.
  Engine::Event<const BrannicGames::Analytics::AdImpressionAnalyticsInfo&>& OnLogAdImpression() override {
    return onAdImpression;
  }
  Engine::Event<const BrannicGames::Analytics::EventAnalyticsInfo&>& OnLogEvent() override { return onEvent; }
  Engine::Event<const BrannicGames::Analytics::PurchaseAnalyticsInfo&>& OnLogPurchase() override { return onPurchase; }

 private:
  Engine::Event<const BrannicGames::Analytics::AdImpressionAnalyticsInfo&> onAdImpression;
  Engine::Event<const BrannicGames::Analytics::EventAnalyticsInfo&> onEvent;
  Engine::Event<const BrannicGames::Analytics::PurchaseAnalyticsInfo&> onPurchase;
};

}  // namespace Vantorel::Testing::Economy
