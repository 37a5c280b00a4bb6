/*
 * Holds the revenue thresholds in the order they were given and sorts only on the way out. Ranges
 * and ToString work on a sorted copy, while to_json writes the stored order, so reading and
 * writing a record does not rearrange it. The binary search in UserRevenueAnalyticsModule relies
 * on that sorting.
 */
#include "services/revenue/UserRevenueEventsConfig.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/text/Format.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace BrannicGames::UserRevenueAnalytics {

UserRevenueEventsConfig::UserRevenueEventsConfig(std::vector<float> ranges) : ranges(std::move(ranges)) {}

std::vector<float> UserRevenueEventsConfig::Ranges() const {
  std::vector<float> sorted = ranges;
  std::stable_sort(sorted.begin(), sorted.end());
  return sorted;
}

std::string UserRevenueEventsConfig::ToString() const {
  std::string text = "Ranges: ";
  bool first = true;
  for (float value : Ranges()) {
    if (!first) text += ", ";
    text += Engine::FormatValue(value);
    first = false;
  }
  return text;
}

void from_json(const nlohmann::json& json, UserRevenueEventsConfig& config) {
  // Drops earlier thresholds even if reading then fails; a bad entry leaves those before it, so
  // [10, "a"] throws with 10 already stored.
  config.ranges.clear();
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "user revenue ranges must be an object", &json);
  auto found = json.find("ranges");
  // An explicit null counts as a missing list.
  if (found == json.end() || found->is_null()) return;
  if (!found->is_array()) throw nlohmann::json::type_error::create(302, "\"ranges\" must be an array", &json);
  for (const auto& value : *found) {
    if (!value.is_number()) throw nlohmann::json::type_error::create(302, "\"ranges\" must hold numbers", &json);
    // A threshold beyond a float would be a cast out of range.
    config.ranges.push_back(Firebase::RecordFields::Float(value, "ranges"));
  }
}

void to_json(nlohmann::json& json, const UserRevenueEventsConfig& config) {
  json = nlohmann::json{{"ranges", config.ranges}};
}

}  // namespace BrannicGames::UserRevenueAnalytics
