/*
 * Reports the app's own milestones through the analytics service it owns. The constructor works
 * out when the process started, and focus changes record when the app last came to the front;
 * these instants feed the load duration of the install and session events. Back-ends should be
 * added before Init, because Init starts only those present and sends them the first events.
 */
#include "services/analytics/AppAnalytics.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/events/Event.hpp"
#include "platform/loop/Application.hpp"
#include "platform/loop/Time.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/drivers/posix/DeviceReachability.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/text/Format.hpp"
#include "services/analytics/CreationDate.hpp"
#include "services/analytics/InternetStatus.hpp"

namespace BrannicGames::Analytics {

AppAnalytics::AppAnalytics(std::shared_ptr<ILogger> logger)
    : AppAnalytics(std::move(logger), Engine::DeviceReachability::Default()) {}

AppAnalytics::AppAnalytics(std::shared_ptr<ILogger> logger, const Engine::IDeviceReachability& reachability)
    : analytics(std::make_shared<AnalyticsService>(std::move(logger))), reachability(&reachability) {
  // The handler captures this, so the destructor must remove it under the same owner.
  Engine::Application::focusChanged().Add(Engine::HandlerKey::FromOwner(this),
                                          [this](bool hasFocus) { OnFocusChanged(hasFocus); });
  // With 5 s since start at 12:00:05, the start instant becomes 12:00:00, so durations include the
  // time before this object existed.
  const auto sinceStart = std::chrono::duration<double>(Engine::Time::realtimeSinceStartupAsDouble());
  appInitializationTime =
      Engine::DeviceClock::Current().UtcNow() - std::chrono::duration_cast<TimePoint::duration>(sinceStart);
}

AppAnalytics::~AppAnalytics() { Engine::Application::focusChanged().RemoveAllOf(this); }

void AppAnalytics::AddAnalyticsSystem(const std::vector<std::shared_ptr<IAnalyticsSystem>>& systemsToAdd) {
  analytics->AddAnalyticsSystem(systemsToAdd);
}

void AppAnalytics::Init() {
  // Must come first: the service queues early events but not user properties, which would reach
  // back-ends that have not been started.
  analytics->Initialize();
  SetCreationDateUserProperty();
  if (!Engine::Preferences::HasKey(NOT_FIRST_SESSION_PLAYER_PREFS)) {
    SendInstallEvent();
    // Marked once the service has the event: a delivery that fails later is not retried, so the
    // install is never counted twice.
    Engine::Preferences::SetInt(NOT_FIRST_SESSION_PLAYER_PREFS, 1);
  }
}

void AppAnalytics::SetCreationDateUserProperty() {
  // At start-up the remote configuration has usually stored it already (it runs first).
  analytics->SetUserProperty(INSTALL_DATE_USER_PROPERTY_KEY, CreationDate::StoredOrToday());
}

void AppAnalytics::SendInstallEvent() {
  analytics->SendEvent(INSTALL, AnalyticsParameterList{DeviceStatusParameter(), DurationParameter(appInitializationTime)});
}

void AppAnalytics::LogSessionStart(bool resumedApp) {
  // A resume without a recorded focus gain falls back to the process start.
  const TimePoint since = resumedApp && appFocusGainedTime ? *appFocusGainedTime : appInitializationTime;
  analytics->SendEvent(SESSION_START, AnalyticsParameterList{DeviceStatusParameter(),
                                                             AnalyticsParameter(RESUMED_APP, resumedApp ? 1 : 0),
                                                             DurationParameter(since)});
}

AnalyticsParameter AppAnalytics::DeviceStatusParameter() const {
  const bool online = reachability->internetReachability() != Engine::NetworkReachability::NotReachable;
  return AnalyticsParameter(DEVICE_STATUS, Engine::FormatValue(online ? InternetStatus::Online : InternetStatus::Offline));
}

AnalyticsParameter AppAnalytics::DurationParameter(TimePoint since) {
  const auto elapsed = Engine::DeviceClock::Current().UtcNow() - since;
  const double totalMilliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
  return AnalyticsParameter(LOAD_DURATION_MILLISECONDS, RoundDurationMilliseconds(totalMilliseconds));
}

int32_t AppAnalytics::RoundDurationMilliseconds(double totalMilliseconds) {
  // Single precision holds every whole number only up to 16,777,216, so 16,777,217 ms becomes
  // 16,777,216.
  const float single = static_cast<float>(totalMilliseconds);
  if (std::isnan(single)) return 0;
  // Halves to even, whatever rounding mode the process runs in.
  const float lower = std::floor(single);
  // 2.5 has lower 2 and stays 2; 3.5 has lower 3, which is odd, and becomes 4; -2.5 has lower -3
  // and becomes -2.
  const float fraction = single - lower;
  float rounded = lower;
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(lower, 2.0f) != 0.0f)) rounded = lower + 1.0f;
  // A device clock set back or far forward must not make an out-of-range cast.
  if (rounded <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  // The largest int32_t becomes 2147483648 as a float, one more than the cast can hold, so
  // equality must be caught too.
  if (rounded >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

void AppAnalytics::OnFocusChanged(bool hasFocus) {
  // Losing focus changes nothing; the last gain stays the reference for a resumed session.
  if (hasFocus) appFocusGainedTime = Engine::DeviceClock::Current().UtcNow();
}

}  // namespace BrannicGames::Analytics
