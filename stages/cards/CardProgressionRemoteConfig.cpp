/*
 * Turns the remote JSON of the card level and rank tables into typed tables and checks them in two
 * separate ways. Parsing starts at the outer object and goes through from_json for a level and
 * RankConfigFromJson for a rank. RemoteRecordProblems then judges single values, while Problems
 * judges whether the tables are long enough for the ranks and levels a card can reach.
 */
#include "stages/cards/CardProgressionRemoteConfig.hpp"

#include <algorithm>

#include "app_core/constants/GameConstants.hpp"
#include "platform/text/Format.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace Vantorel {

namespace {

namespace Fields = BrannicGames::Firebase::RecordFields;

// Numbers through the checked readers: a value beyond the field's type fails the record.
void ReadIfPresent(const nlohmann::json& json, const char* key, int32_t& out) {
  // An absent key leaves out untouched, so whatever the caller put there beforehand is the
  // default.
  auto found = json.find(key);
  if (found != json.end()) out = Fields::WholeNumber<int32_t>(*found, key);
}

void ReadIfPresent(const nlohmann::json& json, const char* key, float& out) {
  auto found = json.find(key);
  if (found != json.end()) out = Fields::Float(*found, key);
}

}  // namespace

void from_json(const nlohmann::json& json, CardLevelConfig& config) {
  ReadIfPresent(json, "UpgradeSCCost", config.UpgradeSCCost);
  ReadIfPresent(json, "BaseUpgrade", config.BaseUpgrade);
}

// The defaults sit in locals because the finished config is built by one constructor call. A
// LevelCap of 5 in the text is passed as one-based and kept as 4; without the member the cap is 1,
// kept as 0.
CardRankConfig RankConfigFromJson(const nlohmann::json& json) {
  int32_t cardsRequired = 0;
  int32_t levelCapOneBased = 1;
  float baseStatBonus = 0.0f;
  float levelUpBonus = 0.0f;
  ReadIfPresent(json, "RankCardsRequired", cardsRequired);
  // One-based in the text: 0 or below has no zero-based level (and its minus one could wrap).
  if (json.contains("LevelCap")) levelCapOneBased = Fields::WholeNumber<int32_t>(json.at("LevelCap"), "LevelCap", 1);
  ReadIfPresent(json, "BaseStatBonus", baseStatBonus);
  ReadIfPresent(json, "LevelUpBonus", levelUpBonus);
  return CardRankConfig(cardsRequired, DataStructures::MultiBaseInt(levelCapOneBased, true), baseStatBonus, levelUpBonus);
}

void from_json(const nlohmann::json& json, CardProgressionRemoteConfig& config) {
  if (json.contains("LevelConfigs")) json.at("LevelConfigs").get_to(config.LevelConfigs);
  // An absent RankConfigs keeps the ranks already in config, while a present one replaces them
  // all, even with an empty list. A value that is not an array throws nlohmann's type error in
  // get_ref.
  auto ranks = json.find("RankConfigs");
  if (ranks == json.end()) return;
  config.RankConfigs.clear();
  for (const auto& rank : ranks->get_ref<const nlohmann::json::array_t&>()) config.RankConfigs.push_back(RankConfigFromJson(rank));
}

std::vector<std::string> RemoteRecordProblems(const CardProgressionRemoteConfig& config) {
  std::vector<std::string> problems;
  for (size_t level = 0; level < config.LevelConfigs.size(); ++level) {
    // A level-up for nothing (or one that pays the player) is a mistake in the value.
    if (config.LevelConfigs[level].UpgradeSCCost < 1)
      problems.push_back(Engine::Format("LevelConfigs[{0}].UpgradeSCCost {1} is below 1", level,
                                        config.LevelConfigs[level].UpgradeSCCost));
  }
  // Zero cards is accepted here, as that is also what a rank without the member gets.
  for (size_t rank = 0; rank < config.RankConfigs.size(); ++rank) {
    if (config.RankConfigs[rank].RankCardsRequired < 0)
      problems.push_back(Engine::Format("RankConfigs[{0}].RankCardsRequired {1} is below 0", rank,
                                        config.RankConfigs[rank].RankCardsRequired));
  }
  return problems;
}

std::vector<std::string> CardProgressionRemoteConfig::Problems() const {
  std::vector<std::string> problems;
  const size_t ranksNeeded = Constants::GameConstants::Cards::MaxRankOneBased;
  if (RankConfigs.size() < ranksNeeded) {
    problems.push_back(Engine::Format("{0} has {1} rank configurations; the ranks 1 to {2} need {2}", RemoteConfigKey,
                                      RankConfigs.size(), ranksNeeded));
  }
  // Caps are zero-based here, hence the plus one: if the highest cap in the text is 10, highestCap
  // is 9 and ten level entries are needed. Without any rank, one level entry is still required.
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
