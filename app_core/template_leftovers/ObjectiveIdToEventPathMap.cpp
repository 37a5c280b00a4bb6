/*
 * Builds the asset addresses of the quest objectives from a fixed table of name parts, anew on
 * each call.
 */
#include "app_core/template_leftovers/ObjectiveIdToEventPathMap.hpp"

#include <utility>

namespace Mvp {

std::map<QuestObjective, std::string> ObjectiveIdToEventPathMap::ObjectiveIdToEventPath() {
  // These names belong to the addresses and differ from the enumerators in places: DefeatBoss goes
  // with "BossDefeated" and ShopItemBought with "StoreItems". Deriving them from the enum's names
  // would give other addresses.
  static const std::pair<QuestObjective, const char*> names[] = {
      {QuestObjective::DailyLogin, "DailyLogin"},
      {QuestObjective::NewAdventure, "NewAdventure"},
      {QuestObjective::DefeatBoss, "BossDefeated"},
      {QuestObjective::OpenChaosPack, "ChaosPack"},
      {QuestObjective::EarnTimedReward, "TimedRewards"},
      {QuestObjective::EnhanceEquip, "EnhanceEquip"},
      {QuestObjective::DailyGold, "DailyGold"},
      {QuestObjective::DailyChest, "DailyChest"},
      {QuestObjective::WeeklyChest, "WeeklyChest"},
      {QuestObjective::MergeEquip, "MergeEquip"},
      {QuestObjective::DefeatMiniboss, "MiniBossDefeated"},
      {QuestObjective::WitchAdventure, "WitchAdventure"},
      {QuestObjective::SwordsmanAdventure, "SwordsmanAdventure"},
      {QuestObjective::IapBought, "IAPBought"},
      {QuestObjective::ShopItemBought, "StoreItems"},
      {QuestObjective::WeeklyLogin, "WeeklyLogin"},
      {QuestObjective::PatrolClaim, "PatrolClaim"},
      {QuestObjective::QuickEarningsClaim, "QuickEarningsClaim"},
  };
  std::map<QuestObjective, std::string> paths;
  for (const auto& [objective, name] : names) {
    // DefeatBoss gives "quests/QuestProgressBossDefeatedEvent". The folder becomes a std::string
    // first because + cannot join two plain character pointers. Should an objective be listed
    // twice, emplace keeps its first row.
    paths.emplace(objective, std::string(QuestEventsFolder) + "QuestProgress" + name + "Event");
  }
  return paths;
}

}  // namespace Mvp
