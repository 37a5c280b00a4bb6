#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/rewards/UnlimitedCollectReward.hpp"

namespace Vantorel {

// One stage's reward pack. A reward is present when the remote value names its Id (an empty Id
// still counts); an absent one is null.
struct StageRewardsRemoteConfig {
  // Used instead of the global factors when it has at least one entry.
  std::vector<float> RoomCompletionRewardPercentagesOverride;
  std::shared_ptr<SingleCollectReward> StageChestReward;
  std::shared_ptr<UnlimitedCollectReward> RecurringStageReward;
};

// The remote value "StageRewardsRemoteConfig".
struct StageRewardsRemoteConfigs {
  static constexpr const char* Key = "StageRewardsRemoteConfig";

  // Factor of the recurring reward by the zero-based index of the last completed room.
  std::vector<float> RoomCompletionRewardPercentages;
  std::map<std::string, StageRewardsRemoteConfig> StageIdToRewardPackConfigsDict;
};

void from_json(const nlohmann::json& json, StageRewardsRemoteConfig& config);
void from_json(const nlohmann::json& json, StageRewardsRemoteConfigs& configs);

}  // namespace Vantorel
