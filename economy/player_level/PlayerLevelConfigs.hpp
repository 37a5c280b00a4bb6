#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

// TargetExp must fit a 32-bit integer (RecordFieldError otherwise).
void from_json(const nlohmann::json& json, PlayerLevelConfig& config);
void from_json(const nlohmann::json& json, PlayerLevelConfigs& configs);

// What makes a fetched value unusable: no level, a target below 1, or a target below the one of
// the level before it (targets may repeat, never fall).
std::vector<std::string> RemoteRecordProblems(const PlayerLevelConfigs& configs);

}  // namespace Mvp::PlayerLevel
