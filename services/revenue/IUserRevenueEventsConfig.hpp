#pragma once

#include <vector>

namespace BrannicGames::UserRevenueAnalytics {

class IUserRevenueEventsConfig {
 public:
  virtual ~IUserRevenueEventsConfig() = default;
  // The thresholds in US dollars, ascending.
  virtual std::vector<float> Ranges() const = 0;
};

}  // namespace BrannicGames::UserRevenueAnalytics
