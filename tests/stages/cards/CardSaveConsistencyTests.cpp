#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/CreditConfig.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "stages/cards/EconomyCardCredits.hpp"
#include "platform/loop/Application.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using ServiceLocator::GameServices;
using StagesTests::CardsWorld;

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

}  // namespace
