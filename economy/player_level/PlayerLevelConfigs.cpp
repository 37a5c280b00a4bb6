/*
 * Reads the level table from JSON and lists what makes it unusable: no levels at all, a target
 * below 1, or a target lower than an earlier one. Equal targets on neighbouring levels pass.
 */
#include "economy/player_level/PlayerLevelConfigs.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/text/Format.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace Mvp::PlayerLevel {

void from_json(const nlohmann::json& json, PlayerLevelConfig& config) {
  if (json.contains("TargetExp"))
    config.TargetExp = BrannicGames::Firebase::RecordFields::WholeNumber<int32_t>(json.at("TargetExp"), "TargetExp");
  // An explicit null is treated like a missing field and leaves the reward as it was.
  if (json.contains("LevelUpReward") && !json.at("LevelUpReward").is_null()) {
    config.LevelUpReward = std::make_shared<Vantorel::SingleCollectReward>(json.at("LevelUpReward").get<Vantorel::SingleCollectReward>());
  }
}

void from_json(const nlohmann::json& json, PlayerLevelConfigs& configs) {
  if (json.contains("Configs")) json.at("Configs").get_to(configs.Configs);
}

std::vector<std::string> RemoteRecordProblems(const PlayerLevelConfigs& configs) {
  std::vector<std::string> problems;
  if (configs.Configs.empty()) problems.push_back("Configs lists no level");
  int32_t previous = 0;
  for (size_t level = 0; level < configs.Configs.size(); ++level) {
    const int32_t target = configs.Configs[level].TargetExp;
    // A target of 0 or below is a free level-up; one below the level before it makes later
    // levels come cheaper than earlier ones.
    if (target < 1) {
      problems.push_back(Engine::Format("Configs[{0}].TargetExp {1} is below 1", level, target));
    } else if (target < previous) {
      problems.push_back(Engine::Format("Configs[{0}].TargetExp {1} is below the level before it ({2})", level, target, previous));
    }
    // Keeps the highest target so far, not the last one: with 100, 50, 80 both 50 and 80 are
    // reported against 100. A target below 1 therefore does not lower the bar for the levels after
    // it.
    previous = std::max(previous, target);
  }
  return problems;
}

}  // namespace Mvp::PlayerLevel
