#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "platform/net/IDeviceReachability.hpp"
#include "services/analytics/AnalyticsService.hpp"
#include "services/analytics/CreationDate.hpp"
#include "services/analytics/IAppAnalytics.hpp"

namespace BrannicGames::Analytics {

// Owns the analytics service and adds what the app itself reports: the install event once per
// installation, the player's creation date as a user property on every run, and the
// session-start event. Both first-run facts live in the device preferences, so they survive
// restarts and only a reinstall resets them. Main thread only.
class AppAnalytics : public IAppAnalytics {
 public:
  static constexpr const char* INSTALL = "qv_install";
  static constexpr const char* SESSION_START = "qv_session_start";
  static constexpr const char* DEVICE_STATUS = "device_status";
  static constexpr const char* LOAD_DURATION_MILLISECONDS = "load_duration_mili";
  static constexpr const char* RESUMED_APP = "resumed_app";
  static constexpr const char* INSTALL_DATE_KEY = CreationDate::PreferenceKey;
  static constexpr const char* INSTALL_DATE_USER_PROPERTY_KEY = "creation_date";
  static constexpr const char* NOT_FIRST_SESSION_PLAYER_PREFS = "QVFirebaseNotFirstSession";

  // Reads the device's own reachability.
  explicit AppAnalytics(std::shared_ptr<ILogger> logger);
  // The reachability must outlive the app analytics.
  AppAnalytics(std::shared_ptr<ILogger> logger, const Engine::IDeviceReachability& reachability);
  ~AppAnalytics() override;
  AppAnalytics(const AppAnalytics&) = delete;
  AppAnalytics& operator=(const AppAnalytics&) = delete;

  std::shared_ptr<IAnalytics> Analytics() const override { return analytics; }
  void AddAnalyticsSystem(const std::vector<std::shared_ptr<IAnalyticsSystem>>& systemsToAdd) override;
  // Initialises the analytics service (its failure reaches the caller before anything else
  // happens), sets "creation_date" from the stored first-run date, and sends "qv_install" on
  // the first run.
  void Init() override;
  // "qv_session_start"; the duration counts from the last focus gain when resumed, else from
  // the process start.
  void LogSessionStart(bool resumedApp) override;

  // Milliseconds as the events carry them: through single precision, rounded to the nearest
  // whole number with halves going to the even neighbour, held within a 32-bit integer.
  static int32_t RoundDurationMilliseconds(double totalMilliseconds);

 private:
  using TimePoint = std::chrono::system_clock::time_point;

  void SetCreationDateUserProperty();
  void SendInstallEvent();
  AnalyticsParameter DeviceStatusParameter() const;
  static AnalyticsParameter DurationParameter(TimePoint since);
  void OnFocusChanged(bool hasFocus);

  std::shared_ptr<AnalyticsService> analytics;
  const Engine::IDeviceReachability* reachability;
  // Kept as instants of the device clock: durations between them do not jump when the time
  // zone's offset changes in between.
  TimePoint appInitializationTime;
  std::optional<TimePoint> appFocusGainedTime;
};

}  // namespace BrannicGames::Analytics
