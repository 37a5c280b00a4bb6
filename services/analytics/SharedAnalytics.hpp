#pragma once

#include <optional>
#include <string>

#include "platform/text/EnumNames.hpp"
#include "services/analytics/AnalyticsEventData.hpp"

namespace BrannicGames::Analytics {

// Builders of analytics events that several services send.
class SharedAnalytics {
 public:
  SharedAnalytics() = delete;

  // What opened the app.
  enum class LaunchOrigin { LocalNotification = 0, PushNotification = 1, FirebaseMessagingDebug = 2 };

  static constexpr const char* LaunchOriginEventName = "qv_launch_origin";

  // "qv_launch_origin" with the texts "id" (the message's id, "null" without one) and "origin"
  // (the origin's name), in that order.
  static AnalyticsEventData LaunchOriginEventData(LaunchOrigin launchOrigin, const std::optional<std::string>& id);
};

ENGINE_ENUM_NAMES(SharedAnalytics::LaunchOrigin, {SharedAnalytics::LaunchOrigin::LocalNotification, "LocalNotification"},
                  {SharedAnalytics::LaunchOrigin::PushNotification, "PushNotification"},
                  {SharedAnalytics::LaunchOrigin::FirebaseMessagingDebug, "FirebaseMessagingDebug"});

}  // namespace BrannicGames::Analytics
