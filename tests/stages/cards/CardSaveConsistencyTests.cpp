#include <sqlite3.h>

#include <map>
#include <set>
#include <vector>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/CreditConfig.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "stages/cards/EconomyCardCredits.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using ServiceLocator::GameServices;
using Vantorel::Testing::Stages::CardsWorld;

class StartingCredits final : public BrannicGames::Persistence::ICreditsConfigProvider {
 public:
  std::shared_ptr<const BrannicGames::Persistence::CreditConfig> GetCreditsConfig() override {
    auto config = std::make_shared<BrannicGames::Persistence::CreditConfig>();
    config->credits = {{"SoftCurrency", 100}, {"UnitCard_003", 2}};
    return config;
  }
};

// What another reader of the file sees: every "Id=value" of the query's two columns.
std::map<std::string, double> Rows(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::map<std::string, double> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_double(statement, 1);
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

// The cards paying with the economy's credits, both stored in the one save file.
struct CardSaveConsistency : ::testing::Test {
  void SetUp() override {
    credits = world.bed.Await(
        BrannicGames::Credits::Create(std::make_shared<StartingCredits>(), GameServices::GetService<
                                          BrannicGames::Database::IDatabaseProvider>(), world.bed.analytics));
    GameServices::RegisterService<Vantorel::ICardCredits>(std::make_shared<Vantorel::EconomyCardCredits>(credits));
    world.StartService();
    world.bed.Drain();
  }
  std::map<std::string, double> Counters() {
    return Rows(world.bed.DbPath(), "select Id, Progress from CardProgressionDao");
  }
  std::map<std::string, double> Balances() {
    return Rows(world.bed.DbPath(), "select CreditId, CreditValue from CreditsDAO");
  }

  CardsWorld world;
  std::shared_ptr<BrannicGames::Credits> credits;
};

TEST_F(CardSaveConsistency, LeavingTheForegroundStoresACardsLevelTogetherWithItsPrice) {
  auto card = world.Card("006");
  ASSERT_EQ(card->TryIncreaseLevel(), Vantorel::IncreaseStatus::Successful);
  ASSERT_EQ(world.Card("003")->TryIncreaseRank(), Vantorel::IncreaseStatus::Successful);
  EXPECT_FALSE(Counters().contains("level_006"));  // still queued

  // The app goes to the background, where it may be killed before another frame runs.
  Engine::Application::NotifyFocusChanged(false);
  EXPECT_EQ(Counters(), (std::map<std::string, double>{{"level_006", 1}, {"rank_003", 1}}));
  const auto balances = Balances();
  EXPECT_EQ(balances.at("SoftCurrency"), 0.0);
  EXPECT_EQ(balances.at("UnitCard_003"), 0.0);
  Engine::Application::NotifyFocusChanged(true);

  // A restart reads both back.
  world.Restart();
  EXPECT_EQ(world.Card("006")->PlayerCardLevel(), 1);
  EXPECT_EQ(world.Card("003")->PlayerCardRank(), 1);
}

// A level-up is one action in the save: when its level's row cannot be written (as on a full
// disk) its price is not kept either, the player is told, and the card and the credits in
// memory are what the next start reads.
TEST_F(CardSaveConsistency, ALevelUpWhoseSaveFailsKeepsNeitherTheLevelNorItsPrice) {
  auto* db = dynamic_cast<BrannicGames::Database::SQLDatabase*>(world.bed.Provider().GetDatabase().get());
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(sqlite3_exec(db->Connection(),
                         "create temp trigger full_disk before insert on CardProgressionDao "
                         "begin select raise(abort, 'database or disk is full'); end",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::vector<std::string> told;
  auto subscription = BrannicGames::Database::SaveFailures::OnFailed().Add([&](std::string line) { told.push_back(line); });

  ASSERT_EQ(world.Card("006")->TryIncreaseLevel(), Vantorel::IncreaseStatus::Successful);
  world.bed.Drain();
  BrannicGames::Database::SaveFailures::OnFailed().Remove(subscription);

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Failed to save the level-up of card 006 (tables CardProgressionDao, CreditsDAO)"),
            std::string::npos)
      << told[0];
  EXPECT_EQ(world.Card("006")->PlayerCardLevel(), 0) << "the level went back with its failed save";
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 100) << "and so did its price";
  EXPECT_FALSE(Counters().contains("level_006"));
  EXPECT_EQ(Balances().count("SoftCurrency"), 0u) << "the price's row never reached the file";

  world.Restart();
  EXPECT_EQ(world.Card("006")->PlayerCardLevel(), 0);
}

// A deck edited in the file to hold one card five times, or a card the player does not own, is
// repaired on load to five distinct owned cards, with a line naming the table and the deck.
TEST_F(CardSaveConsistency, AnEditedDeckIsRepairedToFiveDistinctOwnedCards) {
  for (const char* edited : {"006,006,006,006,006", "006,002,003,004,001"}) {
    SCOPED_TRACE(edited);
    world.bed.Drain();
    auto* db = dynamic_cast<BrannicGames::Database::SQLDatabase*>(world.bed.Provider().GetDatabase().get());
    ASSERT_NE(db, nullptr);
    const std::string update = std::string("update PlayerDeckDao set Deck = '") + edited + "' where IsSelected = 1";
    ASSERT_EQ(sqlite3_exec(db->Connection(), update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_FALSE(world.service->IsCardOwned("001"));

    Engine::ScopedLogCapture log;
    world.Restart();
    const auto& deck = world.service->GetCurrentDeck().CardConfigs();
    ASSERT_EQ(deck.size(), 5u);
    std::set<std::string> ids;
    for (const auto& config : deck) {
      ids.insert(config->ID());
      EXPECT_TRUE(world.service->IsCardOwned(config->ID())) << config->ID();
    }
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(deck[0]->ID(), "006") << "the stored deck's own cards keep their slots";
    bool said = false;
    for (const auto& line : log->Messages(Engine::LogType::Error))
      said = said || line.find("The save's table PlayerDeckDao, row Id 0: the deck '" + std::string(edited).substr(0, 3)) !=
                         std::string::npos;
    EXPECT_TRUE(said);
  }
}

}  // namespace
