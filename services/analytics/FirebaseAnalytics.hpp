#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app_core/logger/ILogger.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/log/Log.hpp"
#include "services/analytics/IAnalyticsSystem.hpp"

namespace BrannicGames::Firebase {

// The analytics back-end of the analytics platform: it forwards the engine's error lines to
// crash reporting, signs the player in anonymously for the analytics user id, and hands events,
// user properties, screens and user ids to the platform's SDK once it is ready.
//
// Threads: the crash-reporting log callback runs on whatever thread writes the line, and the
// sign-in completion on the SDK's thread; both touch only the SDK stand-ins (locked) and the
// ready flag (atomic). Everything else runs on the main thread.
class FirebaseAnalytics : public Analytics::IAnalyticsSystem {
 public:
  static constexpr const char* PROPERTY_PREFIX = "user_property_";
  static constexpr const char* OFFLINE_ERROR = "network error";
  // At most this many calls wait for readiness; a further one drops the oldest waiting call.
  static constexpr size_t MaxPendingCalls = 256;
  // How often a waiting call looks again whether the back-end is ready, in real time.
  static constexpr int ReadinessPollMilliseconds = 500;

  // Registers the crash-reporting log callback, until destruction.
  explicit FirebaseAnalytics(std::shared_ptr<ILogger> logger);
  ~FirebaseAnalytics() override;
  FirebaseAnalytics(const FirebaseAnalytics&) = delete;
  FirebaseAnalytics& operator=(const FirebaseAnalytics&) = delete;

  // The crash-reporting log callback: an error or exception line goes to crash reporting as a
  // log line, then as a non-fatal exception carrying the line's stack trace. Any thread.
  static void HandleLog(std::string_view logString, std::string_view stackTrace, Engine::LogType type);

  void Initialize() override;
  void SendEvent(const std::string& eventType, const Analytics::AnalyticsParameterList& parameters) override;
  void SendEvent(const std::string& eventType, const std::map<std::string, std::string>& parameters) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
  void SetScreen(const std::string& screenName) override;
  // The signed-in user's id once ready; the empty text before, and after a sign-in that failed
  // for want of a network.
  std::string GetUserId() override;
  void SetUserId(const std::string& userId) override;
  void LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product) override;
  void LogAdImpression(double value, const std::string& currencyCode, const std::string& adNetwork,
                       const std::string& unitId, const std::string& placementId) override;
  void IncrementUserProperty(const std::string& propertyName, int32_t increment) override;
  void ApplicationPauseChanged(bool pause) override;
  // Switches the SDK's collection on or off at once; Initialize keeps the last answer given.
  void SetUserTrackingConsent(bool agreed) override;

  bool IsReady() const;
  // Raised with the user id each time one is given to the SDK. A sign-in raises it on the
  // sign-in's completion thread, so a handler that touches game state must hop to the main thread.
  Engine::Event<const std::string&>& OnUserIdChanged();

  struct Shared;

 private:
  // Runs `work` on the main thread once the back-end is ready (see the .cpp).
  void WhenReady(std::function<void(Shared&)> work);

  std::shared_ptr<Shared> shared;
  std::shared_ptr<Engine::ILogSink> crashLogCallback;
};

}  // namespace BrannicGames::Firebase
