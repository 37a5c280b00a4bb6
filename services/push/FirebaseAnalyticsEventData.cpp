#include "services/push/FirebaseAnalyticsEventData.hpp"

#include <utility>

namespace BrannicGames::Firebase {

using Analytics::AnalyticsEventData;
using Analytics::AnalyticsParameter;
using Analytics::AnalyticsParameterList;

// The launch-origin event of the app analytics, for a push notification.
AnalyticsEventData FirebaseAnalyticsEventData::FirebaseLaunchOriginEventData(std::optional<std::string> pushId) {
  return AnalyticsEventData("qv_launch_origin", AnalyticsParameterList{AnalyticsParameter("id", std::move(pushId)),
                                                                       AnalyticsParameter("origin", "PushNotification")});
}

AnalyticsEventData FirebaseAnalyticsEventData::CloudMessagingErrorEventData(std::optional<std::string> errorValue) {
  return AnalyticsEventData("qv_firebase_cloud_messaging_error",
                            AnalyticsParameterList{AnalyticsParameter("error", std::move(errorValue))});
}

}  // namespace BrannicGames::Firebase
