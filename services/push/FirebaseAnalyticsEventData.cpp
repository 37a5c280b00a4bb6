/*
 * Builds the events that push messaging reports and leaves the sending to the caller. The
 * launch-origin event comes from the shared analytics builder, while the error event is put
 * together here.
 */
#include "services/push/FirebaseAnalyticsEventData.hpp"

#include <utility>

#include "services/analytics/SharedAnalytics.hpp"

namespace BrannicGames::Firebase {

using Analytics::AnalyticsEventData;
using Analytics::AnalyticsParameter;
using Analytics::AnalyticsParameterList;

// The launch-origin event of the app analytics, for a push notification.
AnalyticsEventData FirebaseAnalyticsEventData::FirebaseLaunchOriginEventData(std::optional<std::string> pushId) {
  return Analytics::SharedAnalytics::LaunchOriginEventData(Analytics::SharedAnalytics::LaunchOrigin::PushNotification,
                                                          pushId);
}

// A missing errorValue is passed on as an empty optional, so the event carries its "error"
// parameter either way.
AnalyticsEventData FirebaseAnalyticsEventData::CloudMessagingErrorEventData(std::optional<std::string> errorValue) {
  return AnalyticsEventData("qv_firebase_cloud_messaging_error",
                            AnalyticsParameterList{AnalyticsParameter("error", std::move(errorValue))});
}

}  // namespace BrannicGames::Firebase
