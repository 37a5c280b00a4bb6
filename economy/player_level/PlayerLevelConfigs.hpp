#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/rewards/SingleCollectReward.hpp"

namespace Mvp::PlayerLevel {

// One level: the experience to gather within it to reach the next, and the reward granted when
// it is left (none when absent).
struct PlayerLevelConfig {
  int32_t TargetExp = 0;
  std::shared_ptr<Vantorel::SingleCollectReward> LevelUpReward;
};

// The value of the remote key "PlayerLevelConfigs"; element k describes zero-based level k:
//   {"Configs": [{"TargetExp": 100, "LevelUpReward": {"Id": ..., "CreditsToAdd": [...], "Placement": ...}}]}
struct PlayerLevelConfigs {
  std::vector<PlayerLevelConfig> Configs;
};

void from_json(const nlohmann::json& json, PlayerLevelConfig& config);
void from_json(const nlohmann::json& json, PlayerLevelConfigs& configs);

}  // namespace Mvp::PlayerLevel
