/*
 * Checks some entries of the table from quest objectives to progress event paths, and that
 * QuestObjectiveHelper accepts a raise and hands back a task that is already completed.
 */
#include <gtest/gtest.h>

#include "app_core/template_leftovers/ObjectiveIdToEventPathMap.hpp"
#include "app_core/template_leftovers/QuestObjectiveHelper.hpp"

using Mvp::QuestObjective;

TEST(QuestLeftovers, EachObjectiveHasItsProgressEventAndRaisingDoesNothing) {
  const auto paths = Mvp::ObjectiveIdToEventPathMap::ObjectiveIdToEventPath();
  EXPECT_EQ(paths.size(), 18u);
  EXPECT_EQ(paths.at(QuestObjective::DefeatBoss), "quests/QuestProgressBossDefeatedEvent");
  EXPECT_EQ(paths.at(QuestObjective::IapBought), "quests/QuestProgressIAPBoughtEvent");
  EXPECT_EQ(paths.at(QuestObjective::ShopItemBought), "quests/QuestProgressStoreItemsEvent");
  // The numbers have gaps: there are 18 paths, yet this objective is 19, so a count cannot stand
  // in for the highest value.
  EXPECT_EQ(static_cast<int>(QuestObjective::QuickEarningsClaim), 19);

  EXPECT_TRUE(Vantorel::QuestObjectiveHelper::CanRaiseObjective());
  EXPECT_TRUE(Vantorel::QuestObjectiveHelper::RaiseEvent(QuestObjective::DailyLogin, 1, true).IsCompletedSuccessfully());
  EXPECT_TRUE(
      Vantorel::QuestObjectiveHelper::RaiseEvent(static_cast<QuestObjective>(10), 1, false).IsCompletedSuccessfully());
}
