/*
 * Turns the remote JSON into the stage reward structs through from_json overloads that
 * nlohmann::json finds by itself. The overload for the whole value reads the shared factors, then
 * get_to on the dictionary calls the per-stage overload for each entry. A missing member keeps its
 * default.
 */
#include "stages/run/StageRewardsRemoteConfigs.hpp"

#include <nlohmann/json.hpp>

#include "services/remote_config/RecordFields.hpp"

namespace Vantorel {
namespace {

// A reward member without an Id is no reward at all.
template <class RewardType>
std::shared_ptr<RewardType> ReadPresentReward(const nlohmann::json& json, const char* member) {
  if (!json.contains(member)) return nullptr;
  const nlohmann::json& reward = json.at(member);
  // The object test comes first because the lookups after it need an object. {"Id": null} gives no
  // reward, while {"Id": ""} is read as one.
  if (!reward.is_object() || !reward.contains("Id") || reward.at("Id").is_null()) return nullptr;
  return std::make_shared<RewardType>(reward.get<RewardType>());
}

// Factors of a reward: finite and never negative (the schema's minimum), within a float.
std::vector<float> ReadFactors(const nlohmann::json& json, const char* member) {
  const nlohmann::json& list = json.at(member);
  // Checked by hand because nlohmann::json also iterates over a lone value: 0.5 would pass as a
  // list of one factor.
  if (!list.is_array()) throw nlohmann::json::type_error::create(302, std::string(member) + " must be an array", &list);
  std::vector<float> factors;
  for (const nlohmann::json& factor : list)
    factors.push_back(BrannicGames::Firebase::RecordFields::Float(factor, member, 0.0f));
  return factors;
}

}  // namespace

void from_json(const nlohmann::json& json, StageRewardsRemoteConfig& config) {
  // Clears a reused target, so members absent from the JSON don't keep older values.
  config = StageRewardsRemoteConfig{};
  if (json.contains("RoomCompletionRewardPercentagesOverride"))
    config.RoomCompletionRewardPercentagesOverride = ReadFactors(json, "RoomCompletionRewardPercentagesOverride");
  config.StageChestReward = ReadPresentReward<SingleCollectReward>(json, "StageChestReward");
  config.RecurringStageReward = ReadPresentReward<UnlimitedCollectReward>(json, "RecurringStageReward");
}

void from_json(const nlohmann::json& json, StageRewardsRemoteConfigs& configs) {
  configs = StageRewardsRemoteConfigs{};
  if (json.contains("RoomCompletionRewardPercentages"))
    configs.RoomCompletionRewardPercentages = ReadFactors(json, "RoomCompletionRewardPercentages");
  if (json.contains("StageIdToRewardPackConfigsDict"))
    json.at("StageIdToRewardPackConfigsDict").get_to(configs.StageIdToRewardPackConfigsDict);
}

}  // namespace Vantorel
