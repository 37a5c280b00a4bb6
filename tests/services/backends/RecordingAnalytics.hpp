/*
 * Keeps analytics events in memory so a test can compare them as text. Both SendEvent forms append
 * to the same list, in call order, and Lines turns that list into strings without changing it. The
 * other calls do nothing or return empty values, so a test that depends on them would see no
 * effect.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/IAnalytics.hpp"

namespace Vantorel::Testing {

// An analytics service that only keeps the events it was sent.
class RecordingAnalytics : public BrannicGames::Analytics::IAnalytics {
 public:
  std::vector<BrannicGames::Analytics::AnalyticsEventData> events;

  // Stores a copy of the event data, so the caller's object may go away afterwards.
  void SendEvent(const BrannicGames::Analytics::AnalyticsEventData& data) override { events.push_back(data); }
  void SendEvent(const std::string& name, BrannicGames::Analytics::AnalyticsParameterListPtr parameters) override {
    events.emplace_back(name, std::move(parameters));
  }
  void SetScreen(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void IncrementUserProperty(const std::string&, int32_t) override {}
  void LogPurchase(const std::string&, const Engine::Sdk::StoreProduct&, bool) override {}
  void LogAdImpression(double, const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
  void SetUserId(const std::string&) override {}
  std::vector<std::string> GetUserIds() override { return {}; }
  std::string GenerateUniqueString() override { return {}; }
  void SetUserTrackingConsent(bool) override {}
  // The three event accessors return members by reference, so handlers can be attached, but
  // nothing in this class raises them.
  Engine::Event<const BrannicGames::Analytics::AdImpressionAnalyticsInfo&>& OnLogAdImpression() override {
    return onLogAdImpression;
  }
  Engine::Event<const BrannicGames::Analytics::EventAnalyticsInfo&>& OnLogEvent() override { return onLogEvent; }
  Engine::Event<const BrannicGames::Analytics::PurchaseAnalyticsInfo&>& OnLogPurchase() override {
    return onLogPurchase;
  }

  // Each event as "name{key=value,...}".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& event : events) {
      std::string line = event.Name + "{";
      // Reads through the Parameters pointer, so each stored event needs a list. An empty list
      // gives name{}, and the index puts commas between entries only.
      for (size_t i = 0; i < event.Parameters->size(); ++i) {
        if (i > 0) line += ",";
        line += (*event.Parameters)[i].ToString();
      }
      lines.push_back(line + "}");
    }
    return lines;
  }

 private:
  Engine::Event<const BrannicGames::Analytics::AdImpressionAnalyticsInfo&> onLogAdImpression;
  Engine::Event<const BrannicGames::Analytics::EventAnalyticsInfo&> onLogEvent;
  Engine::Event<const BrannicGames::Analytics::PurchaseAnalyticsInfo&> onLogPurchase;
};

}  // namespace Vantorel::Testing
