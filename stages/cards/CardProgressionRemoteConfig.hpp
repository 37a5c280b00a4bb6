#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/cards/CardLevelConfig.hpp"
#include "battle/cards/CardRankConfig.hpp"

namespace Vantorel {

// The card level and rank tables, the value of the remote configuration key "CardProgression":
//   {"LevelConfigs": [{"UpgradeSCCost": 50, "BaseUpgrade": 1.0}, ...],
//    "RankConfigs": [{"RankCardsRequired": 2, "LevelCap": 5, "BaseStatBonus": 0, "LevelUpBonus": 0.05}, ...]}
// Index = zero-based level or rank. LevelCap is one-based in the text and kept zero-based.
struct CardProgressionRemoteConfig {
  static constexpr const char* RemoteConfigKey = "CardProgression";

  std::vector<CardLevelConfig> LevelConfigs;
  std::vector<CardRankConfig> RankConfigs;

  // What is wrong with the tables for the levels and ranks a card can reach: the ranks 0 to 9
  // and every level up to the highest level cap need an entry. Empty when they cover them.
  std::vector<std::string> Problems() const;
};

// By field name: a member the text lacks keeps the field's default; a member of the wrong type
// throws nlohmann's type error, a number its field cannot hold (or a LevelCap below 1)
// RecordFieldError.
void from_json(const nlohmann::json& json, CardLevelConfig& config);
void from_json(const nlohmann::json& json, CardProgressionRemoteConfig& config);
CardRankConfig RankConfigFromJson(const nlohmann::json& json);

// What makes a fetched value unusable: a level-up cost below 1, a rank needing fewer than 0 cards.
std::vector<std::string> RemoteRecordProblems(const CardProgressionRemoteConfig& config);

}  // namespace Vantorel
