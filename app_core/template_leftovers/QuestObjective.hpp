/*
 * Defines the quest objectives as fixed 32-bit numbers and pairs each with a text name through the
 * engine's enum-name macro. A new objective needs an entry in both lists here, and a row in
 * ObjectiveIdToEventPathMap if it is to have an address.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Mvp {

// Quest objectives carried over from an earlier project template; nothing in the game raises
// them.
enum class QuestObjective : int32_t {
  DailyLogin = 0,
  NewAdventure = 1,
  DefeatBoss = 2,
  OpenChaosPack = 3,
  EarnTimedReward = 4,
  EnhanceEquip = 5,
  DailyGold = 6,
  DailyChest = 7,
  WeeklyChest = 8,
  MergeEquip = 9,
  // The values are written out and have gaps: 10 and 14 are unused. Without the explicit 11 this
  // enumerator would become 10, so adding or moving lines does not renumber the others.
  DefeatMiniboss = 11,
  WitchAdventure = 12,
  SwordsmanAdventure = 13,
  IapBought = 15,
  ShopItemBought = 16,
  WeeklyLogin = 17,
  PatrolClaim = 18,
  QuickEarningsClaim = 19,
};
// These names match the enumerators letter for letter and are separate from the address parts in
// the path map: IapBought is "IapBought" here but "IAPBought" there.
ENGINE_ENUM_NAMES(QuestObjective, {QuestObjective::DailyLogin, "DailyLogin"},
                  {QuestObjective::NewAdventure, "NewAdventure"}, {QuestObjective::DefeatBoss, "DefeatBoss"},
                  {QuestObjective::OpenChaosPack, "OpenChaosPack"},
                  {QuestObjective::EarnTimedReward, "EarnTimedReward"},
                  {QuestObjective::EnhanceEquip, "EnhanceEquip"}, {QuestObjective::DailyGold, "DailyGold"},
                  {QuestObjective::DailyChest, "DailyChest"}, {QuestObjective::WeeklyChest, "WeeklyChest"},
                  {QuestObjective::MergeEquip, "MergeEquip"}, {QuestObjective::DefeatMiniboss, "DefeatMiniboss"},
                  {QuestObjective::WitchAdventure, "WitchAdventure"},
                  {QuestObjective::SwordsmanAdventure, "SwordsmanAdventure"},
                  {QuestObjective::IapBought, "IapBought"}, {QuestObjective::ShopItemBought, "ShopItemBought"},
                  {QuestObjective::WeeklyLogin, "WeeklyLogin"}, {QuestObjective::PatrolClaim, "PatrolClaim"},
                  {QuestObjective::QuickEarningsClaim, "QuickEarningsClaim"});

}  // namespace Mvp
