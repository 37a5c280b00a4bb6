#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/revenue/IUserRevenueEventsConfig.hpp"

namespace BrannicGames::UserRevenueAnalytics {

// The record of the remote key "user_revenue_ranges": {"ranges": [10, 50, 100]}, thresholds in
// US dollars in any order.
class UserRevenueEventsConfig : public IUserRevenueEventsConfig {
 public:
  UserRevenueEventsConfig() = default;
  explicit UserRevenueEventsConfig(std::vector<float> ranges);

  // A new ascending copy on each call; equal values keep their order.
  std::vector<float> Ranges() const override;
  // "Ranges: " and the ascending values joined with ", ".
  std::string ToString() const;

  std::vector<float> ranges;
};

// The JSON form. A missing "ranges" reads as an empty list; a "ranges" that is not an array
// of numbers fails (nlohmann::json::type_error), as does a number beyond a float's range
// (Firebase::RecordFieldError).
void from_json(const nlohmann::json& json, UserRevenueEventsConfig& config);
void to_json(nlohmann::json& json, const UserRevenueEventsConfig& config);

}  // namespace BrannicGames::UserRevenueAnalytics
