/*
 * Builds the launch-origin event: the optional id goes in as it is, while the origin is first
 * turned into text through the enum names registered in the header.
 */
#include "services/analytics/SharedAnalytics.hpp"

#include "platform/text/Format.hpp"

namespace BrannicGames::Analytics {

AnalyticsEventData SharedAnalytics::LaunchOriginEventData(LaunchOrigin launchOrigin,
                                                          const std::optional<std::string>& id) {
  return AnalyticsEventData(LaunchOriginEventName,
                            AnalyticsParameterList{AnalyticsParameter("id", id),
                                                   AnalyticsParameter("origin", Engine::FormatValue(launchOrigin))});
}

}  // namespace BrannicGames::Analytics
