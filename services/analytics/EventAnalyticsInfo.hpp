#pragma once

#include <string>

#include "services/analytics/AnalyticsEventData.hpp"

namespace BrannicGames::Analytics {

// What OnLogEvent reports once an event has reached every back-end.
struct EventAnalyticsInfo {
  std::string EventName;
  AnalyticsParameterListPtr EventParameters;
};

}  // namespace BrannicGames::Analytics
