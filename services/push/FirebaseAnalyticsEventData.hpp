#pragma once

#include <optional>
#include <string>

#include "services/analytics/AnalyticsEventData.hpp"

namespace BrannicGames::Firebase {

// The analytics events of push messaging.
class FirebaseAnalyticsEventData {
 public:
  FirebaseAnalyticsEventData() = delete;

  // "qv_launch_origin" with "id" (the text "null" when missing) and "origin" "PushNotification".
  static Analytics::AnalyticsEventData FirebaseLaunchOriginEventData(std::optional<std::string> pushId);
  // "qv_firebase_cloud_messaging_error" with "error" (the text "null" when missing).
  static Analytics::AnalyticsEventData CloudMessagingErrorEventData(std::optional<std::string> errorValue);
};

}  // namespace BrannicGames::Firebase
