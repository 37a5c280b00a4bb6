#include "stages/run/StageRewardsRemoteConfigs.hpp"

#include <nlohmann/json.hpp>

namespace Vantorel {
namespace {

// A reward member without an Id is no reward at all.
template <class RewardType>
std::shared_ptr<RewardType> ReadPresentReward(const nlohmann::json& json, const char* member) {
  if (!json.contains(member)) return nullptr;
  const nlohmann::json& reward = json.at(member);
  if (!reward.is_object() || !reward.contains("Id") || reward.at("Id").is_null()) return nullptr;
  return std::make_shared<RewardType>(reward.get<RewardType>());
}

}  // namespace

void from_json(const nlohmann::json& json, StageRewardsRemoteConfig& config) {
  config = StageRewardsRemoteConfig{};
  if (json.contains("RoomCompletionRewardPercentagesOverride"))
    json.at("RoomCompletionRewardPercentagesOverride").get_to(config.RoomCompletionRewardPercentagesOverride);
  config.StageChestReward = ReadPresentReward<SingleCollectReward>(json, "StageChestReward");
  config.RecurringStageReward = ReadPresentReward<UnlimitedCollectReward>(json, "RecurringStageReward");
}

void from_json(const nlohmann::json& json, StageRewardsRemoteConfigs& configs) {
  configs = StageRewardsRemoteConfigs{};
  if (json.contains("RoomCompletionRewardPercentages"))
    json.at("RoomCompletionRewardPercentages").get_to(configs.RoomCompletionRewardPercentages);
  if (json.contains("StageIdToRewardPackConfigsDict"))
    json.at("StageIdToRewardPackConfigsDict").get_to(configs.StageIdToRewardPackConfigsDict);
}

}  // namespace Vantorel
