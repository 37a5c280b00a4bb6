#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace BrannicGames::Gacha::PitySystem {

// A remote replacement of one configured counter's threshold.
struct PityCounterRemoteData {
  std::string PityCounterId;
  int32_t ForceDropThreshold = 0;
};

// The value of the remote key "PityCounters":
//   {"PityCountersRemoteData": [{"PityCounterId": "standard_epic", "ForceDropThreshold": 5}]}
struct PityCountersRemoteConfig {
  std::vector<PityCounterRemoteData> PityCountersRemoteData;
};

// By field name: a member the text lacks keeps its default; a threshold must fit a 32-bit
// integer (RecordFieldError otherwise).
void from_json(const nlohmann::json& json, PityCounterRemoteData& data);
void from_json(const nlohmann::json& json, PityCountersRemoteConfig& config);

// What makes a fetched value unusable: a threshold below 1.
std::vector<std::string> RemoteRecordProblems(const PityCountersRemoteConfig& config);

}  // namespace BrannicGames::Gacha::PitySystem
