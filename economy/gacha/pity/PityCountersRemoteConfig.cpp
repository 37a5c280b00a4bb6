#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"

#include <nlohmann/json.hpp>

namespace BrannicGames::Gacha::PitySystem {

void from_json(const nlohmann::json& json, PityCounterRemoteData& data) {
  if (json.contains("PityCounterId")) json.at("PityCounterId").get_to(data.PityCounterId);
  if (json.contains("ForceDropThreshold")) json.at("ForceDropThreshold").get_to(data.ForceDropThreshold);
}

void from_json(const nlohmann::json& json, PityCountersRemoteConfig& config) {
  if (json.contains("PityCountersRemoteData")) json.at("PityCountersRemoteData").get_to(config.PityCountersRemoteData);
}

}  // namespace BrannicGames::Gacha::PitySystem
