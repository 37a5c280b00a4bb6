#include "economy/player_level/PlayerLevelConfigs.hpp"

#include <nlohmann/json.hpp>

namespace Mvp::PlayerLevel {

void from_json(const nlohmann::json& json, PlayerLevelConfig& config) {
  if (json.contains("TargetExp")) json.at("TargetExp").get_to(config.TargetExp);
  if (json.contains("LevelUpReward") && !json.at("LevelUpReward").is_null()) {
    config.LevelUpReward = std::make_shared<Vantorel::SingleCollectReward>(json.at("LevelUpReward").get<Vantorel::SingleCollectReward>());
  }
}

void from_json(const nlohmann::json& json, PlayerLevelConfigs& configs) {
  if (json.contains("Configs")) json.at("Configs").get_to(configs.Configs);
}

}  // namespace Mvp::PlayerLevel
