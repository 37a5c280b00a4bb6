#include "stages/cards/CardProgressionRemoteConfig.hpp"

#include <algorithm>

#include "app_core/constants/GameConstants.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

namespace {

template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* key, T& out) {
  auto found = json.find(key);
  if (found != json.end()) found->get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& json, CardLevelConfig& config) {
  ReadIfPresent(json, "UpgradeSCCost", config.UpgradeSCCost);
  ReadIfPresent(json, "BaseUpgrade", config.BaseUpgrade);
}

CardRankConfig RankConfigFromJson(const nlohmann::json& json) {
  int32_t cardsRequired = 0;
  int32_t levelCapOneBased = 1;
  float baseStatBonus = 0.0f;
  float levelUpBonus = 0.0f;
  ReadIfPresent(json, "RankCardsRequired", cardsRequired);
  ReadIfPresent(json, "LevelCap", levelCapOneBased);
  ReadIfPresent(json, "BaseStatBonus", baseStatBonus);
  ReadIfPresent(json, "LevelUpBonus", levelUpBonus);
  return CardRankConfig(cardsRequired, DataStructures::MultiBaseInt(levelCapOneBased, true), baseStatBonus, levelUpBonus);
}

void from_json(const nlohmann::json& json, CardProgressionRemoteConfig& config) {
  ReadIfPresent(json, "LevelConfigs", config.LevelConfigs);
  auto ranks = json.find("RankConfigs");
  if (ranks == json.end()) return;
  config.RankConfigs.clear();
  for (const auto& rank : ranks->get_ref<const nlohmann::json::array_t&>()) config.RankConfigs.push_back(RankConfigFromJson(rank));
}

std::vector<std::string> CardProgressionRemoteConfig::Problems() const {
  std::vector<std::string> problems;
  const size_t ranksNeeded = Constants::GameConstants::Cards::MaxRankOneBased;
  if (RankConfigs.size() < ranksNeeded) {
    problems.push_back(Engine::Format("{0} has {1} rank configurations; the ranks 1 to {2} need {2}", RemoteConfigKey,
                                      RankConfigs.size(), ranksNeeded));
  }
  int highestCap = 0;
  for (const auto& rank : RankConfigs) highestCap = std::max(highestCap, rank.LevelCap.ZeroBasedValue());
  const size_t levelsNeeded = static_cast<size_t>(highestCap) + 1;
  if (LevelConfigs.size() < levelsNeeded) {
    problems.push_back(Engine::Format("{0} has {1} level configurations; the levels 1 to the highest level cap {2} need {2}",
                                      RemoteConfigKey, LevelConfigs.size(), levelsNeeded));
  }
  return problems;
}

}  // namespace Vantorel
