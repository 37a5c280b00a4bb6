/*
 * Buys and forces level and rank changes on single cards, then checks the balance, the events, the
 * analytics and the stored counters. A successful TryIncrease call charges the credits before the
 * card raises its own event, and a refused one charges nothing. ForceIncreaseRank and the DEBUG_
 * methods change a card without the normal purchase. Levels and ranks read from a card are
 * zero-based, while the rank text in events and analytics is one-based.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"
#include "stages/cards/CardProgressionDao.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;
using Vantorel::CardProgressionDao;
using Vantorel::IncreaseStatus;

// Drains so that queued counter writes are in the table, then returns the rows keyed by counter
// and card id, such as level_006. A counter that was never written has no entry, so comparing the
// whole map also shows that nothing else was stored.
std::map<std::string, int> CounterRows(CardsWorld& world) {
  world.bed.Drain();
  auto database = ServiceLocator::GameServices::GetService<BrannicGames::Database::IDatabaseProvider>()->GetDatabase();
  std::map<std::string, int> rows;
  for (const auto& row : world.bed.Await(database->GetTable<CardProgressionDao>())) rows[row.Id] = row.Progress;
  return rows;
}

TEST(UnitCard, ALevelUpPaidWithExactlyItsCostLeavesNothingAndStoresTheLevel) {
  CardsWorld world;
  auto card = world.Card("006");
  EXPECT_EQ(card->PlayerCardLevel(), 0);
  EXPECT_EQ(card->PlayerCardRank(), 0);
  std::vector<int> levels;
  card->OnUnitCardLevelChanged.Add([&](Vantorel::DataStructures::MultiBaseInt level) {
    // The charge runs before the card's own event.
    EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 0.0);
    // Converting to int gives the zero-based level, so the first level-up records 1.
    levels.push_back(level);
  });

  // One credit short of the price of 100: the try is refused and the 99 stay untouched.
  world.bed.credits->SetCredits("SoftCurrency", 99, "test");
  EXPECT_EQ(card->TryIncreaseLevel(), IncreaseStatus::NotMetRules);
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 99.0);
  world.bed.credits->SetCredits("SoftCurrency", 100, "test");
  EXPECT_EQ(card->TryIncreaseLevel(), IncreaseStatus::Successful);
  EXPECT_EQ(world.bed.credits->changes.back(), "SoftCurrency=0@Card Upgrade");
  // A single entry also shows that the refused try raised no event.
  EXPECT_EQ(levels, (std::vector<int>{1}));
  EXPECT_EQ(CounterRows(world), (std::map<std::string, int>{{"level_006", 1}}));

  world.Restart();
  EXPECT_EQ(world.Card("006")->PlayerCardLevel(), 1);
}

TEST(UnitCard, TheLevelCapIsTheCurrentRanksAndARankUpRaisesIt) {
  CardsWorld world;
  auto card = world.Card("002");
  // Far more than the levels cost, so the loop below can only end at the cap and not for lack of
  // credits.
  world.bed.credits->SetCredits("SoftCurrency", 100000, "test");
  while (card->TryIncreaseLevel() == IncreaseStatus::Successful) {
  }
  EXPECT_EQ(card->PlayerCardLevel(), 2);  // rank 0 caps at level 3, one-based
  EXPECT_EQ(card->CanIncreaseLevel(), IncreaseStatus::AlreadyCompleted);
  world.bed.credits->SetCredits("UnitCard_002", 2, "test");
  EXPECT_EQ(card->TryIncreaseRank(), IncreaseStatus::Successful);
  EXPECT_EQ(card->CanIncreaseLevel(), IncreaseStatus::Successful);
  // The cap is zero-based here: it was 2 at rank 0 and is 3 now, which leaves room for one more
  // level.
  EXPECT_EQ(card->PlayerCardCurrentLevelCap(), 3);
}

TEST(UnitCard, ARankUpSpendsTheCopiesOfTheRankItLeavesThenReportsAndRaises) {
  CardsWorld world;
  auto card = world.Card("003");  // Common: rank 0 needs 2 copies, rank 1 needs 4
  std::vector<std::string> seen;
  card->OnUnitCardRankChanged.Add([&](Vantorel::DataStructures::MultiBaseInt rank) {
    // Records how many analytics events existed when the handler ran. A count of 1 shows that the
    // analytics event was sent before the card's own event was raised.
    seen.push_back("event " + rank.ToString() + " after " + std::to_string(world.bed.analytics->events.size()) +
                   " analytics events");
  });
  world.bed.credits->SetCredits("UnitCard_003", 5, "test");
  EXPECT_EQ(card->TryIncreaseRank(), IncreaseStatus::Successful);
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_003"), 3.0);
  EXPECT_EQ(world.bed.credits->changes.back(), "UnitCard_003=3@Card Upgrade");
  // Value is the new rank counted from one: the card went from rank 0 to rank 1, reported as 2.
  EXPECT_EQ(world.bed.analytics->EventTexts(), (std::vector<std::string>{"CardRankUp[Name=Ember Archer,Value=2]"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"event 2 after 1 analytics events"}));

  EXPECT_EQ(card->TryIncreaseRank(), IncreaseStatus::NotMetRules);  // 3 held, 4 needed
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_003"), 3.0);
  // Copies held divided by copies needed at the current rank: 3 / 4 = 0.75.
  EXPECT_FLOAT_EQ(card->PlayerCardRankProgressionPercentage(), 0.75f);
  EXPECT_EQ(world.bed.analytics->events.size(), 1u);
}

TEST(UnitCard, AtTheTopRankNothingMoreCanBeRanked) {
  CardsWorld world;
  auto card = world.Card("003");
  card->DEBUG_ChangePlayerCardRankByAmount(20);
  // The ranks run from 0 to 9, so a change of 20 stops at 9.
  EXPECT_EQ(card->PlayerCardRank(), 9);
  // Plenty of copies, so the refusal below comes from the top rank and not from a missing cost.
  world.bed.credits->SetCredits("UnitCard_003", 1000, "test");
  EXPECT_EQ(card->CanIncreaseRank(), IncreaseStatus::AlreadyCompleted);
}

TEST(UnitCard, AStoredRankAboveTheTopLoadsAsTheTop) {
  CardsWorld world;
  auto database = ServiceLocator::GameServices::GetService<BrannicGames::Database::IDatabaseProvider>()->GetDatabase();
  CardProgressionDao stored;
  stored.Id = "rank_006";
  stored.Progress = 12;
  // Written straight to the table, past the card in memory, so the value is seen only when the
  // restart loads it. The stored 12 is then brought down to 9.
  database->InsertData(stored);
  world.Restart();
  EXPECT_EQ(world.Card("006")->PlayerCardRank(), 9);
}

TEST(UnitCard, AForcedRankIsFreeAndSilent) {
  CardsWorld world;
  auto card = world.Card("004");
  int raised = 0;
  card->OnUnitCardRankChanged.Add([&](Vantorel::DataStructures::MultiBaseInt) { ++raised; });
  world.bed.credits->SetCredits("UnitCard_004", 7, "test");
  // Counted after SetCredits, which adds a change of its own. The 7 copies would cover the cost of
  // 2, so a charge would show up as one more change.
  const size_t changes = world.bed.credits->changes.size();
  card->ForceIncreaseRank();
  EXPECT_EQ(card->PlayerCardRank(), 1);
  EXPECT_EQ(world.bed.credits->changes.size(), changes);
  EXPECT_TRUE(world.bed.analytics->events.empty());
  EXPECT_EQ(raised, 0);
  // Free and silent, but still saved: the new rank has its row.
  EXPECT_EQ(CounterRows(world)["rank_004"], 1);
}

TEST(UnitCard, AQaLevelDecreaseRefundsTheLevelItHadBefore) {
  CardsWorld world;
  auto card = world.Card("002");
  world.bed.credits->SetCredits("SoftCurrency", 300, "test");
  ASSERT_EQ(card->TryIncreaseLevel(), IncreaseStatus::Successful);  // 100
  ASSERT_EQ(card->TryIncreaseLevel(), IncreaseStatus::Successful);  // 200
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 0.0);
  // The refund takes the price at level 2, which is 300, although the step from level 1 to level 2
  // had cost 200.
  card->DEBUG_ChangePlayerCardLevelByAmount(-1);
  EXPECT_EQ(card->PlayerCardLevel(), 1);
  // Charged at the rate of the level the change starts from (level 2: 300).
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 300.0);
  // Never below level 0: the step to 0 is refunded at level 1's price.
  card->DEBUG_ChangePlayerCardLevelByAmount(-5);
  EXPECT_EQ(card->PlayerCardLevel(), 0);
  // The change is limited before it is priced: -5 from level 1 counts as one step, so 300 + 1 x
  // 200 = 500.
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 500.0);
}

TEST(UnitCard, MultiStepChangesWarnAndChargeAtTheStartingRate) {
  CardsWorld world;
  auto card = world.Card("003");
  Engine::ScopedLogCapture log;
  world.bed.credits->SetCredits("UnitCard_003", 10, "test");
  // All three steps are charged at rank 0's cost of 2 copies, though rank 1 alone would ask for 4.
  card->DEBUG_ChangePlayerCardRankByAmount(3);
  EXPECT_TRUE(log->Contains("[Cards]UnitCard - Trying progress [3] Ranks, but multi-level progression is not currently "
                            "supported (will proceed with wrong calculation for the time being)"));
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_003"), 4.0);  // 10 - 2 x 3
  card->DEBUG_ChangePlayerCardLevelByAmount(2);
  EXPECT_TRUE(log->Contains("[Cards]UnitCard - Trying to progress [2] Levels, but multi-level progression is not "
                            "currently supported (will proceed with wrong calculation for the time being)"));
}

TEST(UnitCard, ARankChargeOfANonNumericIdTakesTheCardsOwnCredit) {
  CardsWorld world;
  world.service->AddNewCard("Boss");
  auto boss = world.Card("Boss");
  world.bed.credits->SetCredits("UnitCard_Boss", 2, "test");
  // UnitCard_000 is the credit name that the number 0 would give. Its balance is set so that a
  // charge based on a numeric reading of the id Boss would be noticed.
  world.bed.credits->SetCredits("UnitCard_000", 40, "test");
  EXPECT_EQ(boss->TryIncreaseRank(), IncreaseStatus::Successful);
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_Boss"), 0.0);
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_000"), 40.0);
}

}  // namespace
