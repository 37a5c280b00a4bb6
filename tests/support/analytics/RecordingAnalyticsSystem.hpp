#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "services/analytics/IAnalyticsSystem.hpp"

namespace Vantorel::Testing {

// One call an analytics back-end received: the operation's name and its arguments as text
// (parameters as "key=value"), so a test compares whole calls at once.
struct RecordedAnalyticsCall {
  std::string system;     // the recorder's name
  // The operation's name: "SendEvent" for the list form, "SendEventMap" for the map form, else
  // the name of the IAnalyticsSystem operation ("SetUserProperty", ...).
  std::string operation;
  std::vector<std::string> arguments;
  // The list-form event's parameters as received, for kinds and values.
  BrannicGames::Analytics::AnalyticsParameterList parameters;

  // "operation(arg1, arg2, ...)".
  std::string Describe() const;
};

// Where several recorders write their calls in the one order they happened, to show the order
// of the fan-out across back-ends.
class AnalyticsCallJournal {
 public:
  void Add(const RecordedAnalyticsCall& call);
  std::vector<RecordedAnalyticsCall> Calls() const;
  // "system:operation(args)" for each call.
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex mutex_;
  std::vector<RecordedAnalyticsCall> calls_;
};

// An analytics back-end for tests: keeps every call in order (also those it then fails), and can
// be switched to throw from any operation. Safe from any thread.
class RecordingAnalyticsSystem : public BrannicGames::Analytics::IAnalyticsSystem {
 public:
  explicit RecordingAnalyticsSystem(std::string name = "recorder",
                                    std::shared_ptr<AnalyticsCallJournal> journal = nullptr);

  // From now on the operation (its name as recorded, e.g. "SendEvent") records the call and then
  // throws std::runtime_error("<name> failed in <operation>").
  void FailOn(const std::string& operation);
  void StopFailing();
  // What GetUserId answers.
  void SetAnsweredUserId(std::string userId);

  std::vector<RecordedAnalyticsCall> Calls() const;
  std::vector<RecordedAnalyticsCall> Calls(const std::string& operation) const;
  // Describe() of each call.
  std::vector<std::string> Lines() const;
  // The names of the list-form events received, in order.
  std::vector<std::string> EventNames() const;
  void Clear();

  void Initialize() override;
  void SendEvent(const std::string& eventType,
                 const BrannicGames::Analytics::AnalyticsParameterList& parameters) override;
  void SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void SetScreen(const std::string& screenName) override;
  std::string GetUserId() override;
  void SetUserId(const std::string& userId) override;
  void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product) override;
  void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                       const std::string& unitId, const std::string& placementId) override;
  void IncrementUserProperty(const std::string& propertyName, int32_t increment) override;
  void ApplicationPauseChanged(bool pause) override;
  void SetUserTrackingConsent(bool agreed) override;

 private:
  void Record(RecordedAnalyticsCall call);

  std::string name_;
  std::shared_ptr<AnalyticsCallJournal> journal_;
  mutable std::mutex mutex_;
  std::vector<RecordedAnalyticsCall> calls_;
  std::set<std::string> failing_;
  std::string userId_;
};

}  // namespace Vantorel::Testing
