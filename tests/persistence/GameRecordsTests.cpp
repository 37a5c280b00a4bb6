/*
 * Checks how the deck, card ownership and numbered records are saved, queried and updated in a
 * real database file. Each test gets a fresh provider registered in the service locator, through
 * which the static record methods find their database. Work is driven by the test bed: Await runs
 * a task to its result, and StepFrames gives time to writes whose result is not awaited. Some
 * checks read the tables directly from the file, others compare the SQL text or run it.
 */
#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/CardOwnershipDao.hpp"
#include "persistence/DatabaseUpdateData.hpp"
#include "persistence/IncrementalIdDao.hpp"
#include "persistence/PlayerDeckDao.hpp"
#include "persistence/SqlCommonQueries.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::IDatabaseProvider;
using BrannicGames::Database::MigrationVersions;
using BrannicGames::Database::SchemaBuilder;
using BrannicGames::Database::TableSchema;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::ErrorOf;
using Vantorel::Testing::Persistence::RawDatabase;
using ServiceLocator::GameServices;
using Vantorel::Persistence::CardOwnershipDao;
using Vantorel::Persistence::DatabaseUpdateData;
using Vantorel::Persistence::IncrementalIdDao;
using Vantorel::Persistence::PlayerDeckDao;
using Vantorel::Persistence::SqlCommonQueries;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// A small record of the test's own, used to check update texts with a 64-bit id and the numbering
// of new records.
struct QuestDao : IncrementalIdDao {
  std::string Name;
  static const TableSchema& Schema() {
    // Built on the first call and shared afterwards. AddBaseColumns has to run before Build so
    // that the inherited columns, such as Id, are part of the schema next to Name.
    static const TableSchema schema = [] {
      SchemaBuilder<QuestDao> builder("QuestDao");
      builder.Column("Name", &QuestDao::Name);
      return AddBaseColumns(builder).Build();
    }();
    return schema;
  }
};

// The numbers matter: the query text test expects Enemies to appear as 2 in the condition.
enum class Team { Neutral = 0, Player = 1, Enemies = 2 };

struct CardDeck {
  std::vector<std::string> cards;
  // Joins the cards with commas and no trailing one, so knight and archer become "knight,archer";
  // a deck without cards gives an empty string.
  std::string ToString() const {
    std::string text;
    for (const auto& card : cards) text += (text.empty() ? "" : ",") + card;
    return text;
  }
};

// The game's records reach the database through the provider in the service locator.
struct GameRecordsTest : ::testing::Test {
  // Registration has to come before any record method is called, since those take no database
  // argument and depend on the locator.
  void SetUp() override {
    provider = std::make_shared<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::Ignore, false,
                                                  MigrationVersions{"1.0.0", {}});
    GameServices::RegisterService<IDatabaseProvider>(provider);
  }
  void TearDown() override {
    // The locator gives up the provider before the fixture drops its own pointer, so the next test
    // can register a new one.
    GameServices::DeregisterService<IDatabaseProvider>();
    provider.reset();
  }
  // Opens the file by its path instead of asking the provider, so the check covers what was really
  // stored. Pending writes need their frames stepped first.
  Rows Table(const std::string& sql) {
    RawDatabase raw(bed.DbPath());
    return raw.Rows(sql);
  }

  // Declared before the provider because the provider is opened on its path; members are destroyed
  // in reverse order, so the bed goes last.
  DatabaseTestBed bed;
  std::shared_ptr<DatabaseProvider> provider;
};

}  // namespace

TEST_F(GameRecordsTest, DecksAreSavedByIdAndFoundBySelection) {
  // With no deck saved yet, the selected deck is an empty optional and not an error.
  EXPECT_FALSE(bed.Await(PlayerDeckDao::GetSelectedDeck()).has_value());

  // The result of this form is not awaited, so the frames stepped next give the write time to
  // finish before row 0 is written again.
  PlayerDeckDao::SaveDeck(CardDeck{{"knight", "archer"}}, true, 0);
  bed.StepFrames(3);
  bed.Await(PlayerDeckDao::SaveDeck(0, true, "mage,archer"));
  // No id is given, so the record goes to id 0 and replaces "mage,archer" there, selection
  // included. That is why the table below holds "spare" as unselected in row 0.
  bed.Await(PlayerDeckDao(false, "spare").SaveDeck());
  bed.Await(PlayerDeckDao::SaveDeck(2, false, "other"));
  bed.StepFrames(3);
  EXPECT_EQ(Table("select Id, IsSelected, Deck from PlayerDeckDao order by Id"),
            (Rows{{"0", "0", "spare"}, {"2", "0", "other"}}));

  // Saving to id 0 once more replaces "spare" and selects the row, which leaves row 2 as the
  // single unselected deck.
  bed.Await(PlayerDeckDao::SaveDeck(0, true, "mage,archer"));
  bed.StepFrames(2);
  auto selected = bed.Await(PlayerDeckDao::GetSelectedDeck());
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->Id, 0);
  EXPECT_EQ(selected->Deck, "mage,archer");
  auto unselected = bed.Await(PlayerDeckDao::GetUnselectedDecks());
  ASSERT_EQ(unselected.size(), 1u);
  EXPECT_EQ(unselected[0].Deck, "other");
}

TEST_F(GameRecordsTest, OwnershipKeepsOneRowPerCardAndBindsTheCardId) {
  bed.Await(CardOwnershipDao::AddNewCardOwnership("knight"));
  // The knight is already owned, so adding three names to one existing row must end with three
  // rows and not four.
  CardOwnershipDao::AddNewCardsOwnership({"archer", "knight", "mage"});
  bed.StepFrames(3);
  EXPECT_EQ(Table("select Id from CardOwnershipDao order by Id"), (Rows{{"archer"}, {"knight"}, {"mage"}}));

  EXPECT_TRUE(bed.Await(CardOwnershipDao::IsCardOwned("mage")));
  // A card id is a value, never part of the statement.
  EXPECT_FALSE(bed.Await(CardOwnershipDao::IsCardOwned("x' OR '1'='1")));
  auto [found, record] = bed.Await(CardOwnershipDao::GetCardIdOwnership("archer"));
  EXPECT_TRUE(found);
  EXPECT_EQ(record.Id, "archer");
  // A missing card is reported by the first member of the pair, so the record beside it should be
  // read just when that is true.
  EXPECT_FALSE(bed.Await(CardOwnershipDao::GetCardIdOwnership("rogue")).first);
  EXPECT_EQ(bed.Await(CardOwnershipDao::GetAllCardOwnership()).size(), 3u);

  bed.Await(CardOwnershipDao::DropTable());
  bed.StepFrames(2);
  // Reading after the table was dropped must give an empty list instead of failing.
  EXPECT_TRUE(bed.Await(CardOwnershipDao::GetAllCardOwnership()).empty());
}

TEST_F(GameRecordsTest, QueryTextsOfTheHelpers) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  // The flag in a condition chooses between = and !=. An update given one column has no WHERE;
  // given two pairs, the first becomes the WHERE and the second the SET. In the plain forms a
  // select condition's value goes in unquoted, an updated string gets double quotes and true
  // becomes 1. The 64-bit case shifts 1 by 40 to get 1099511627776, which would not fit in 32
  // bits. In the parameterized update the SET placeholder comes before the WHERE one, so the
  // arguments must follow that order and not the order of the call.
  const Case cases[] = {
      {SqlCommonQueries::SelectAll<PlayerDeckDao>(), "SELECT * FROM PlayerDeckDao"},
      {SqlCommonQueries::SelectFirst<PlayerDeckDao>(), "SELECT * FROM PlayerDeckDao LIMIT 1"},
      {SqlCommonQueries::SelectHighestId<PlayerDeckDao>(), "SELECT * FROM PlayerDeckDao ORDER BY Id DESC LIMIT 1"},
      {SqlCommonQueries::SelectWhereId<PlayerDeckDao>(5), "SELECT * FROM PlayerDeckDao WHERE Id=5"},
      {SqlCommonQueries::SelectWhereEnum<PlayerDeckDao>("Id", Team::Enemies), "SELECT * FROM PlayerDeckDao WHERE Id=2"},
      {SqlCommonQueries::SelectWhereConditions<PlayerDeckDao>("Deck", "x", true),
       "SELECT * FROM PlayerDeckDao WHERE Deck = x"},
      {SqlCommonQueries::SelectWhereConditions<PlayerDeckDao>({{"Id", "5", true}, {"Deck", "x", false}}),
       "SELECT * FROM PlayerDeckDao WHERE Id = 5 AND Deck != x"},
      {SqlCommonQueries::SelectWhereConditionsParameterized<PlayerDeckDao>({{"Id", "5", true}, {"Deck", "x", false}}).Text,
       "SELECT * FROM PlayerDeckDao WHERE Id = ? AND Deck != ?"},
      {DatabaseUpdateData::GetQuery(DatabaseUpdateData::Create<PlayerDeckDao>("Deck", std::string("a,b"))),
       "UPDATE PlayerDeckDao\nSET Deck = \"a,b\""},
      {DatabaseUpdateData::GetQuery(DatabaseUpdateData::Create<PlayerDeckDao>("Id", 3, "IsSelected", true)),
       "UPDATE PlayerDeckDao\nSET IsSelected = 1\nWHERE Id = 3"},
      {DatabaseUpdateData::GetQuery(DatabaseUpdateData::Create<QuestDao>("Id", std::int64_t{1} << 40, "Name", 2.5)),
       "UPDATE QuestDao\nSET Name = 2.5\nWHERE Id = 1099511627776"},
      {DatabaseUpdateData::GetParameterizedQuery(DatabaseUpdateData::Create<PlayerDeckDao>("Id", 3, "Deck", std::string("q")))
           .Text,
       "UPDATE PlayerDeckDao\nSET Deck = ?\nWHERE Id = ?"},
  };
  // Uses EXPECT, so one wrong text does not hide the results of the cases after it.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);

  // The explicit span type selects the overload that takes a list of conditions. An empty list is
  // an error, not a query without a WHERE.
  EXPECT_EQ(ErrorOf([] { SqlCommonQueries::SelectWhereConditions<PlayerDeckDao>(std::span<const Vantorel::Persistence::SqlCondition>()); }),
            "Value cannot be an empty collection. (Parameter 'conditions')");
  // Column names become part of the statement and cannot be bound, so a name outside the schema is
  // refused.
  EXPECT_EQ(ErrorOf([] { SqlCommonQueries::SelectWhereConditions<PlayerDeckDao>("Deck; drop table x", "1", true); }),
            "'Deck; drop table x' is not a column of PlayerDeckDao");
  // A float is refused here, although the double 2.5 is formatted in the cases above.
  EXPECT_EQ(ErrorOf([] { DatabaseUpdateData::Create<PlayerDeckDao>("Deck", 1.5f); }), "value cannot be formatted");
  EXPECT_EQ(ErrorOf([] { DatabaseUpdateData::Create<PlayerDeckDao>("Nope", 1); }), "'Nope' is not a column of PlayerDeckDao");
}

TEST_F(GameRecordsTest, TheParameterizedFormsRunWithAnyValue) {
  auto database = provider->GetDatabase();
  // Holds both kinds of quote, so neither quoting style could carry it in a statement without
  // escaping.
  const std::string tricky = "it's \"quoted\"";
  // The first deck keeps id 0. The lambda gives the second one id 1, which the constructor used
  // here does not take.
  database->InsertData(std::vector<PlayerDeckDao>{PlayerDeckDao(true, "a"), [] {
                                                    PlayerDeckDao deck(false, "b");
                                                    deck.Id = 1;
                                                    return deck;
                                                  }()});
  auto update = DatabaseUpdateData::GetParameterizedQuery(DatabaseUpdateData::Create<PlayerDeckDao>("Id", 1, "Deck", tricky));
  EXPECT_TRUE(bed.Await(database->WriteQueryAsync<PlayerDeckDao>(update.Text, "", update.Args)));
  // The Deck condition must match the stored text exactly, and the second one excludes id 0, so
  // just the updated row 1 remains.
  auto select = SqlCommonQueries::SelectWhereConditionsParameterized<PlayerDeckDao>({{"Deck", tricky, true}, {"Id", "0", false}});
  auto rows = bed.Await(database->ReadQuery<PlayerDeckDao>(select.Text, "", select.Args));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Id, 1);
  EXPECT_EQ(rows[0].Deck, tricky);
}

TEST_F(GameRecordsTest, TheNextIdIsOneMoreThanTheHighest) {
  auto database = provider->GetDatabase();
  // An empty table starts the numbering at 1.
  EXPECT_EQ(bed.Await(IncrementalIdDao::CreateDaoWithNextId<QuestDao>(*database)).Id, 1);
  QuestDao a;
  a.Id = 4;
  QuestDao b;
  b.Id = 9;
  // The higher id is inserted first, so taking the last inserted row would give 5, while the
  // highest id, 9, gives the expected 10.
  database->InsertData(std::vector<QuestDao>{b, a});
  EXPECT_EQ(bed.Await(IncrementalIdDao::CreateDaoWithNextId<QuestDao>(*database)).Id, 10);
}
