/*
 * Runs the card service in a fresh CardsWorld per test and checks ownership, the deck, draws, rank
 * and level tables, and upgrade marks. Most tests act on world.service or set balances in
 * world.bed.credits, then read the result back from the service, the card or the stored rows.
 * Writes are queued, so stored ownership is read only after a drain. Restart loads the service
 * again from what was saved, which separates stored state from state held only in memory.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "persistence/CardOwnershipDao.hpp"
#include "persistence/PlayerDeckDao.hpp"
#include "platform/log/Log.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;
using Vantorel::CardService;
using Vantorel::Rarities;
using Vantorel::Persistence::CardOwnershipDao;
using Vantorel::Persistence::PlayerDeckDao;

// Keeps draw order and repeats, because the draw tests compare cards by position.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Vantorel::UnitCard>>& cards) {
  std::vector<std::string> ids;
  for (const auto& card : cards) ids.push_back(card->CardConfig()->ID());
  return ids;
}

// Drains first so that queued ownership writes are in the table before it is read. The result is a
// set, so comparisons do not depend on row order.
std::set<std::string> OwnershipRows(CardsWorld& world) {
  world.bed.Drain();
  std::set<std::string> ids;
  for (const auto& row : world.bed.Await(CardOwnershipDao::GetAllCardOwnership())) ids.insert(row.Id);
  return ids;
}

TEST(CardService, TheFirstRunStoresTheInitialDeckAndOwnsItsFiveCards) {
  CardsWorld world;
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,002,003,004,013");
  EXPECT_EQ(OwnershipRows(world), (std::set<std::string>{"002", "003", "004", "006", "013"}));
  auto row = world.bed.Await(PlayerDeckDao::GetSelectedDeck());
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->Id, 0);
  EXPECT_EQ(row->Deck, "006,002,003,004,013");
  for (const char* id : {"006", "002", "003", "004", "013"}) {
    EXPECT_TRUE(world.service->IsCardOwned(id)) << id;
    // Owned at start-up: never reported as new.
    EXPECT_FALSE(world.service->IsCardRecentlyOwned(id)) << id;
  }
  // The first deck's Rare cards get no free rank.
  EXPECT_EQ(world.Card("006")->PlayerCardRank(), 0);
  EXPECT_FALSE(world.service->IsCardOwned("005"));
  // Every shipped card has its unit card, in the order the configurations arrived.
  EXPECT_EQ(world.service->GetAllCachedCardConfigs().size(), 20u);
  EXPECT_EQ(world.service->GetAllCachedUnitCards().size(), 20u);

  // The next start reads the deck and the ownership back and writes no new deck.
  world.service->SetCurrentDeck(Vantorel::CardDeck(std::string("005,005,002,003,004")), false);
  // The deck set just above was passed with false, so it lived only in memory. The stored row
  // still holds the initial deck, and the restart brings that back.
  world.Restart();
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,002,003,004,013");
  EXPECT_TRUE(world.service->IsCardOwned("013"));
}

TEST(CardService, NewCardsAreOwnedOnceAndARareOneStartsAtRankOne) {
  CardsWorld world;
  world.service->AddNewCard("004");  // a Rare card of the first deck: already owned, no free rank
  // The first 016 makes the card owned and gives the free rank. The second finds it already owned
  // and adds nothing, so the rank ends at 1 and not 2.
  world.service->AddNewCards({"016", "005", "016"});
  EXPECT_EQ(world.Card("004")->PlayerCardRank(), 0);
  EXPECT_EQ(world.Card("016")->Rarity(), Rarities::Rare);
  EXPECT_EQ(world.Card("016")->PlayerCardRank(), 1);  // once, though listed twice
  EXPECT_EQ(world.Card("005")->Rarity(), Rarities::Epic);
  EXPECT_EQ(world.Card("005")->PlayerCardRank(), 0);
  world.service->AddNewCard("016");
  EXPECT_EQ(world.Card("016")->PlayerCardRank(), 1);
  EXPECT_TRUE(OwnershipRows(world).contains("016"));

  // Asking uses up the mark: the first call returns true and clears it, so the second returns
  // false. Code that needs the answer twice has to keep it.
  EXPECT_TRUE(world.service->IsCardRecentlyOwned("016"));
  EXPECT_FALSE(world.service->IsCardRecentlyOwned("016"));
  EXPECT_FALSE(world.service->IsCardRecentlyOwned("018"));  // not owned

  // The free rank and the ownership survive a restart; a card owned at start-up is not new.
  world.Restart();
  EXPECT_EQ(world.Card("016")->PlayerCardRank(), 1);
  EXPECT_FALSE(world.service->IsCardRecentlyOwned("016"));
}

TEST(CardService, TheFirstCopyMakesACardOwnedAndLaterCopiesAreCredits) {
  CardsWorld world;
  // The whole first gift goes into making the card owned, not just one copy of it: 5 given,
  // balance 0. The second gift of 5 is credited in full, balance 5.
  world.service->GiveCardCredits("008", 5, "Gacha");
  EXPECT_TRUE(world.service->IsCardOwned("008"));
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_008"), 0.0);
  world.service->GiveCardCredits("008", 5, "Gacha");
  EXPECT_EQ(world.bed.credits->GetCreditValue("UnitCard_008"), 5.0);
  // An entry in changes reads credit=new balance@source, so the 5 here is the balance after the
  // gift, not the amount added.
  EXPECT_EQ(world.bed.credits->changes.back(), "UnitCard_008=5@Gacha");
}

TEST(CardService, CardCreditsAreNamedFromTheIdAndFoundInCreditNames) {
  EXPECT_EQ(CardService::GetUnitCardCreditId(std::string("006")), "UnitCard_006");
  // Numeric ids are padded to three digits, so 6 gives 006, while a longer one such as 1234 is
  // kept whole.
  EXPECT_EQ(CardService::GetUnitCardCreditId(6), "UnitCard_006");
  EXPECT_EQ(CardService::GetUnitCardCreditId(1234), "UnitCard_1234");
  struct Case {
    const char* credit;
    bool found;
    const char* id;
  };
  // The marker may stand anywhere in the name, and the id is the run of digits right after it:
  // Old_UnitCard_12x gives 12. Without digits there the call still returns true but leaves the id
  // empty, so a true result alone does not mean that a card was named.
  for (const Case& c : {Case{"UnitCard_006", true, "006"}, Case{"Old_UnitCard_12x", true, "12"},
                        Case{"UnitCard_", true, ""}, Case{"UnitCard_Boss", true, ""}, Case{"SoftCurrency", false, ""}}) {
    // Starts with a non-empty value to show that the call overwrites the id in every case, even
    // when it returns false.
    std::string id = "unchanged";
    EXPECT_EQ(CardService::TryGetCardId(c.credit, id), c.found) << c.credit;
    EXPECT_EQ(id, c.id) << c.credit;
  }
}

TEST(CardService, NonCommonRankCostsAreThoseOfTheRankBelow) {
  CardsWorld world;
  // For a rarity other than Common the copies needed come from one rank lower, stopping at rank 0.
  // Rare therefore needs 2 at both rank 0 and rank 1, while Common at rank 1 reads its own entry,
  // 4. Legendary at rank 3 reads the entry of rank 2, 6.
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Rare, 0).RankCardsRequired, 2);
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Rare, 1).RankCardsRequired, 2);
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Common, 1).RankCardsRequired, 4);
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Legendary, 3).RankCardsRequired, 6);
  // The rest comes from the rank itself; the level cap is kept zero-based.
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Rare, 1).LevelCap, 3);
  EXPECT_FLOAT_EQ(world.service->GetRankConfig(Rarities::Epic, 2).BaseStatBonus, 0.2f);
}

TEST(CardService, DrawsShuffleTheDeckAndRepeatTheSameOrder) {
  CardsWorld world;
  // The order is shuffled, so a single draw could pass by luck; several attempts make that less
  // likely.
  for (int attempt = 0; attempt < 5; ++attempt) {
    auto three = Ids(world.service->DrawCardsFromDeck(3));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
    // Seven cards from a deck of five: the first five are the whole deck in shuffled order, then
    // the draw wraps round in that same order. Position 5 repeats position 0 and position 6
    // repeats position 1, with no new shuffle in between.
    auto seven = Ids(world.service->DrawCardsFromDeck(7));
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(std::set<std::string>(seven.begin(), seven.begin() + 5),
              (std::set<std::string>{"002", "003", "004", "006", "013"}));
    EXPECT_EQ(seven[5], seven[0]);
    EXPECT_EQ(seven[6], seven[1]);
  }
  // A deck that repeats a card draws it where it repeats.
  world.service->SetCurrentDeck(Vantorel::CardDeck(std::string("005,005,005,005,005")), false);
  EXPECT_EQ(Ids(world.service->DrawCardsFromDeck(2)), (std::vector<std::string>{"005", "005"}));
  // An empty deck draws nothing instead of dividing by zero.
  world.service->SetCurrentDeck(Vantorel::CardDeck(Vantorel::CardDeck::ConfigList{}, true), false);
  EXPECT_TRUE(world.service->DrawCardsFromDeck(3).empty());
}

TEST(CardService, AStoredDeckOfUnknownCardsFallsBackToTheInitialDeck) {
  CardsWorld world;
  Engine::ScopedLogCapture log;
  // Neither id is known, so the deck in memory holds no cards. Passing true stores it, which is
  // why the restart below meets it and has to fall back.
  world.service->SetCurrentDeck(Vantorel::CardDeck(std::string("999,998")), true);
  EXPECT_TRUE(world.service->GetCurrentDeck().CardConfigs().empty());
  world.Restart();
  EXPECT_EQ(world.service->GetCurrentDeck().ToString(), "006,002,003,004,013");
  EXPECT_TRUE(log->Contains("[Cards]The stored deck '' names no known card; using the initial deck 006,002,003,004,013"));
  EXPECT_EQ(world.service->DrawCardsFromDeck(5).size(), 5u);
}

TEST(CardService, ACardCreditChangeRebuildsTheSummaryAndNamesTheCard) {
  CardsWorld world;
  std::vector<std::string> raised;
  world.service->OnNotificationCreditChanged().Add([&](const std::string& id) { raised.push_back(id); });
  Vantorel::CardNotificationAvailability availability;
  ASSERT_TRUE(world.service->TryGetCardProgressionNotification("006", availability));
  EXPECT_FALSE(availability.IsRankUpAvailable);
  EXPECT_FALSE(world.service->GetAnyProgressionNotification());

  // Two copies are exactly what 006 needs at rank 0, so the mark appears at the cost itself and
  // not only above it. The level mark stays off because no SoftCurrency has been given yet.
  world.bed.credits->SetCredits("UnitCard_006", 2, "test");
  ASSERT_TRUE(world.service->TryGetCardProgressionNotification("006", availability));
  EXPECT_TRUE(availability.IsRankUpAvailable);
  EXPECT_FALSE(availability.IsLevelUpAvailable);
  world.bed.credits->SetCredits("HardCurrency", 50, "test");
  world.bed.credits->SetCredits("SoftCurrency", 100, "test");
  ASSERT_TRUE(world.service->TryGetCardProgressionNotification("006", availability));
  EXPECT_TRUE(availability.IsLevelUpAvailable);
  // The three credit changes so far raise two events: the card's own credit names its card, and a
  // currency change carries no card id because it can affect many cards. A listener has to handle
  // both forms.
  EXPECT_EQ(raised, (std::vector<std::string>{"006", ""}));
  EXPECT_TRUE(world.service->GetAnyProgressionNotification());

  // A card not owned never shows a mark, whatever it holds.
  world.bed.credits->SetCredits("UnitCard_005", 100, "test");
  // The lookup succeeds for a card that is not owned; only its two flags stay false. The return
  // value therefore says nothing about ownership.
  ASSERT_TRUE(world.service->TryGetCardProgressionNotification("005", availability));
  EXPECT_FALSE(availability.IsRankUpAvailable || availability.IsLevelUpAvailable);
}

TEST(CardService, ShortTablesAreReportedAtLoadAndTheirLastEntryServesBeyond) {
  // The capture has to exist before the world, because the tables are checked while the world
  // loads.
  Engine::ScopedLogCapture log;
  CardsWorld world(R"({"LevelConfigs": [{"UpgradeSCCost": 10, "BaseUpgrade": 1}],
                       "RankConfigs": [{"RankCardsRequired": 1, "LevelCap": 4, "BaseStatBonus": 0, "LevelUpBonus": 0}]})");
  EXPECT_TRUE(log->Contains("[Cards]CardProgression has 1 rank configurations; the ranks 1 to 10 need 10"));
  EXPECT_TRUE(log->Contains(
      "[Cards]CardProgression has 1 level configurations; the levels 1 to the highest level cap 4 need 4"));
  EXPECT_EQ(world.service->GetLevelConfig(3).UpgradeSCCost, 10);
  EXPECT_EQ(world.service->GetRankConfig(Rarities::Rare, 9).RankCardsRequired, 1);

  // A card levels on past the table's end at the last entry's price, up to its cap.
  auto card = world.Card("002");
  world.bed.credits->SetCredits("SoftCurrency", 1000, "test");
  // LevelCap 4 is one-based, so the card may climb from level 0 to level 3, which takes three
  // steps. Each costs 10, the price in the only entry: 1000 - 3 x 10 = 970. The fourth try is
  // refused at the cap and charges nothing.
  for (int step = 0; step < 3; ++step) EXPECT_EQ(card->TryIncreaseLevel(), Vantorel::IncreaseStatus::Successful);
  EXPECT_EQ(card->TryIncreaseLevel(), Vantorel::IncreaseStatus::AlreadyCompleted);
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 970.0);
}

// A short table serves its last entry, but an empty one has none to serve. The upgrade is then
// refused and not given away for free, and the huge balances rule out lack of credits as the
// reason.
TEST(CardService, WithoutTablesNothingCanBeBought) {
  Engine::ScopedLogCapture log;
  CardsWorld world(R"({"LevelConfigs": [], "RankConfigs": []})");
  auto card = world.Card("002");
  world.bed.credits->SetCredits("SoftCurrency", 1e9, "test");
  world.bed.credits->SetCredits("UnitCard_002", 1e9, "test");
  EXPECT_NE(card->TryIncreaseLevel(), Vantorel::IncreaseStatus::Successful);
  EXPECT_NE(card->TryIncreaseRank(), Vantorel::IncreaseStatus::Successful);
  EXPECT_EQ(world.bed.credits->GetCreditValue("SoftCurrency"), 1e9);
  EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
}

TEST(CardService, OwnershipResetsToTheInitialDeckForQa) {
  CardsWorld world;
  world.service->AddNewCards({"005", "008"});
  // The reset is asynchronous, so it is awaited before ownership is checked, both in memory and in
  // the table.
  world.bed.Await(world.service->DEBUG_ResetOwnershipToInitialDeck());
  EXPECT_FALSE(world.service->IsCardOwned("005"));
  EXPECT_TRUE(world.service->IsCardOwned("006"));
  EXPECT_EQ(OwnershipRows(world), (std::set<std::string>{"002", "003", "004", "006", "013"}));
}

}  // namespace
