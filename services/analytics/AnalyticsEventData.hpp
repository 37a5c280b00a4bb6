#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsParameter.hpp"

namespace BrannicGames::Analytics {

using AnalyticsParameterList = std::vector<AnalyticsParameter>;
// Events carry the caller's own list, not a copy: a queued event and the notification after it
// hold the very list that was sent.
using AnalyticsParameterListPtr = std::shared_ptr<AnalyticsParameterList>;

// An event's name with its parameters.
struct AnalyticsEventData {
  std::string Name;
  AnalyticsParameterListPtr Parameters;

  AnalyticsEventData() = default;
  // Keeps the list itself.
  AnalyticsEventData(std::string name, AnalyticsParameterListPtr parameters)
      : Name(std::move(name)),
        Parameters(parameters ? std::move(parameters) : std::make_shared<AnalyticsParameterList>()) {}
  // Copies the parameters into a new list, in order.
  AnalyticsEventData(std::string name, AnalyticsParameterList parameters)
      : Name(std::move(name)), Parameters(std::make_shared<AnalyticsParameterList>(std::move(parameters))) {}
};

}  // namespace BrannicGames::Analytics
