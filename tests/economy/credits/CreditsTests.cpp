/*
 * Exercises the credits from the public operations down to the rows in the save and the analytics
 * events. The fixture creates Credits over a bed with a fixed configuration and records change
 * notifications, and the tests compare balances, stored rows, events and log lines after each
 * operation. Writes reach the save later than memory, so rows are read only after a drain. Further
 * tests use the persistence manager on its own, a provider that batches analytics, and a save
 * edited directly through SQLite.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/CreditsDAO.hpp"
#include "economy/credits/persistence/CreditsPersistenceManager.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "platform/log/Log.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"

using BrannicGames::CreditAmount;
using BrannicGames::Credits;
using BrannicGames::Persistence::CreditConfigEntry;
using BrannicGames::Persistence::CreditsDAO;
using BrannicGames::Persistence::CreditsPersistenceManager;
using Vantorel::Testing::Economy::EconomyTestBed;
using Vantorel::Testing::Economy::FixedCreditsConfig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

MATCHER_P2(RowIs, id, value, "") { return arg.CreditId == id && arg.CreditValue == value; }

// Credits over the save file of a bed, starting from {SoftCurrency 500, HardCurrency 50}, with
// every change notification recorded.
struct CreditsTest : ::testing::Test {
  void SetUp() override { Start(); }

  // Used for the first start and for each restart. The subscription is made after creation, so
  // nothing raised while balances load is recorded, and the clear drops what an earlier run left
  // in the list.
  void Start() {
    auto config = std::make_shared<FixedCreditsConfig>(
        std::vector<CreditConfigEntry>{{"SoftCurrency", 500}, {"HardCurrency", 50}});
    credits = bed.Await(Credits::Create(config, bed.Provider(), bed.Analytics()));
    changed.clear();
    credits->SubscribeCreditChanged([this](const std::string& name) { changed.push_back(name); });
  }
  // The old credits are released before the bed restarts, so the new ones can take their balances
  // only from the save and the configuration, not from memory.
  void Restart() {
    credits.reset();
    bed.Restart();
    Start();
  }
  // Drains first, because a change just made may still be waiting to be written and would be
  // missing from the rows.
  std::vector<CreditsDAO> StoredRows() {
    bed.Drain();
    return bed.Rows<CreditsDAO>();
  }

  // Declared first so that it is destroyed last: the credits made from its provider and analytics
  // go before it does.
  EconomyTestBed bed;
  std::shared_ptr<Credits> credits;
  std::vector<std::string> changed;
};

}  // namespace

TEST_F(CreditsTest, ADefaultIsReadWithoutARowUntilItsFirstChange) {
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(credits->GetCreditValue("Unknown"), 0);
  EXPECT_THAT(credits->CreditKeys(), UnorderedElementsAre("SoftCurrency", "HardCurrency"));  // unknown not added
  EXPECT_THAT(StoredRows(), IsEmpty());

  // The row appears with the first change and holds the whole balance, 500 + 25 = 525, not the
  // amount added.
  credits->AddCredits("SoftCurrency", 25, "test");
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 525);
  EXPECT_THAT(StoredRows(), ElementsAre(RowIs("SoftCurrency", 525)));
  EXPECT_THAT(changed, ElementsAre("SoftCurrency"));
}

// Goes through four forms of AddCredits: a name with an amount, one CreditAmount, a vector and a
// map. A zero for a credit that is not held must not create it either, which is why the keys are
// compared at the end.
TEST_F(CreditsTest, AZeroAddWritesRaisesAndSendsNothing) {
  credits->AddCredits("SoftCurrency", 0, "test");
  credits->AddCredits(CreditAmount("Unknown", 0), "test");
  credits->AddCredits(std::vector<CreditAmount>{{"HardCurrency", 0}, {"Energy", 0}}, "test");
  credits->AddCredits(std::map<std::string, double>{{"Energy", 0}}, "test");

  EXPECT_THAT(StoredRows(), IsEmpty());
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());
  EXPECT_THAT(credits->CreditKeys(), UnorderedElementsAre("SoftCurrency", "HardCurrency"));
}

TEST_F(CreditsTest, EachChangeSendsTheBalanceBeforeIt) {
  credits->AddCredits("Energy", 5, "first");  // a credit not held starts at 0
  // The whole list is one operation, so both of its events carry the id tx-2, while the calls
  // before and after it have ids of their own.
  credits->AddCredits(std::vector<CreditAmount>{{"SoftCurrency", -500}, {"HardCurrency", 5}}, "second");
  // Setting an unchanged balance is still a change: it raises a notification and sends an event
  // with a delta of 0, unlike adding 0.
  credits->SetCredits("HardCurrency", 55, "third");  // the balance it already has

  EXPECT_EQ(credits->GetCreditValue("Energy"), 5);
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 0) << "spent down to the lowest balance";
  EXPECT_THAT(bed.Analytics()->EventTexts(),
              ElementsAre("qv_virtual_transaction[transaction_id=tx-1,transaction_credit=Energy,credit_current=0,"
                          "credit_delta=5,transaction_source=first]",
                          "qv_virtual_transaction[transaction_id=tx-2,transaction_credit=SoftCurrency,"
                          "credit_current=500,credit_delta=-500,transaction_source=second]",
                          "qv_virtual_transaction[transaction_id=tx-2,transaction_credit=HardCurrency,"
                          "credit_current=50,credit_delta=5,transaction_source=second]",
                          "qv_virtual_transaction[transaction_id=tx-3,transaction_credit=HardCurrency,"
                          "credit_current=55,credit_delta=0,transaction_source=third]"));
  EXPECT_THAT(changed, ElementsAre("Energy", "SoftCurrency", "HardCurrency", "HardCurrency"));
  EXPECT_THAT(StoredRows(), UnorderedElementsAre(RowIs("Energy", 5), RowIs("SoftCurrency", 0),
                                                 RowIs("HardCurrency", 55)));
}

// Balances stay within 0 to 10^15: an infinite reward would otherwise be stored for good, and a
// negative balance is one the save's loader repairs. The whole operation is refused, its other
// entries included, with one error line naming the credit.
TEST_F(CreditsTest, AnOperationThatWouldTakeABalanceOutOfItsRangeIsRefusedWhole) {
  // Captures the log for the whole loop; each case then compares the error count with its own
  // starting count.
  Engine::ScopedLogCapture log;
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    const char* credit;
    std::function<void()> operation;
  };
  // The credit named is the one whose new balance fails, not necessarily the first of the
  // operation: with HardCurrency +5 and SoftCurrency -600, the first fits at 55 and the second
  // would reach -100. In the case just past the limit, 500 + (10^15 - 499) gives 10^15 + 1, which
  // a double still holds exactly, so the refusal is not a matter of rounding.
  const std::vector<Case> cases = {
      {"below 0", "Energy", [&] { credits->AddCredits("Energy", -5, "gift"); }},
      {"below 0 after an entry that fits", "SoftCurrency",
       [&] { credits->AddCredits(std::vector<CreditAmount>{{"HardCurrency", 5}, {"SoftCurrency", -600}}, "gift"); }},
      {"a huge reward", "SoftCurrency", [&] { credits->AddCredits(CreditAmount("SoftCurrency", 1.7e308), "reward"); }},
      {"just past the highest balance", "SoftCurrency", [&] { credits->AddCredits("SoftCurrency", 1e15 - 499, "gift"); }},
      {"two huge entries", "HardCurrency",
       [&] { credits->AddCredits(std::map<std::string, double>{{"HardCurrency", 1.7e308}, {"SoftCurrency", 1}}, "gift"); }},
      {"not a number", "SoftCurrency", [&] { credits->AddCredits("SoftCurrency", std::nan(""), "gift"); }},
      {"set to infinity", "HardCurrency", [&] { credits->SetCredits("HardCurrency", infinity, "cheat"); }},
      {"set below 0", "HardCurrency", [&] { credits->SetCredits("HardCurrency", -1, "cheat"); }},
      {"an exchange receiving too much", "HardCurrency",
       [&] {
         // The price of 100 is covered by the balance of 500, so the false result comes from the
         // range check on the received amount and not from affordability.
         EXPECT_FALSE(credits->ExchangeCredits(std::vector<CreditAmount>{{"SoftCurrency", 100}},
                                               std::vector<CreditAmount>{{"HardCurrency", 1.7e308}}, "swap"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t errorsBefore = log->Count(Engine::LogType::Error);
    c.operation();
    // Exactly one more error per case, even for operations with several entries. The assertion
    // also guarantees that the log has a last message for the checks below to read.
    ASSERT_EQ(log->Count(Engine::LogType::Error), errorsBefore + 1);
    EXPECT_NE(log->Messages().back().find(std::string(c.credit) + " would become"), std::string::npos)
        << log->Messages().back();
    EXPECT_NE(log->Messages().back().find("outside the range of balances 0 to 1000000000000000; no balance changed"),
              std::string::npos)
        << log->Messages().back();
  }
  // HardCurrency is still 50, so the +5 that fitted in the mixed case was not kept. No case
  // depends on the one before it, because none of them moves a balance.
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 50);
  EXPECT_THAT(StoredRows(), IsEmpty());
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());

  // 500 + (10^15 - 500) is exactly 10^15, so the upper bound is inclusive.
  credits->AddCredits("SoftCurrency", 1e15 - 500, "gift");
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 1e15) << "the highest balance itself is kept";
}

TEST_F(CreditsTest, AnExchangeReceivesThenSpendsUnderOneIdOrChangesNothing) {
  // Not affordable: nothing is written, raised or sent.
  EXPECT_FALSE(credits->ExchangeCredits(std::vector<CreditAmount>{{"SoftCurrency", 501}},
                                        std::vector<CreditAmount>{{"HardCurrency", 10}}, "swap"));
  // Energy is not held and counts as 0, so a price of 1 cannot be paid. An empty list of received
  // credits does not change that.
  EXPECT_FALSE(credits->ExchangeCredits(std::vector<CreditAmount>{{"Energy", 1}}, {}, "swap"));
  EXPECT_THAT(StoredRows(), IsEmpty());
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());

  // A credit both spent and received changes twice, the receipt first.
  EXPECT_TRUE(credits->ExchangeCredits(std::vector<CreditAmount>{{"SoftCurrency", 500}, {"HardCurrency", 20}},
                                       std::vector<CreditAmount>{{"HardCurrency", 10}}, "swap"));
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 0);
  // The receipt brings HardCurrency from 50 to 60 and the spending then takes 20, leaving 40. The
  // events show the same steps as current balances of 50 and 60.
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 40);
  EXPECT_THAT(changed, ElementsAre("HardCurrency", "SoftCurrency", "HardCurrency"));
  // All three changes share tx-1. The two refused exchanges above used up no id, otherwise the
  // number would be higher.
  EXPECT_THAT(bed.Analytics()->EventTexts(),
              ElementsAre("qv_virtual_transaction[transaction_id=tx-1,transaction_credit=HardCurrency,"
                          "credit_current=50,credit_delta=10,transaction_source=swap]",
                          "qv_virtual_transaction[transaction_id=tx-1,transaction_credit=SoftCurrency,"
                          "credit_current=500,credit_delta=-500,transaction_source=swap]",
                          "qv_virtual_transaction[transaction_id=tx-1,transaction_credit=HardCurrency,"
                          "credit_current=60,credit_delta=-20,transaction_source=swap]"));

  // Nothing to spend: always affordable, only adds.
  EXPECT_TRUE(credits->ExchangeCredits(std::map<std::string, double>{}, {{"Energy", 3}}, "gift"));
  EXPECT_EQ(credits->GetCreditValue("Energy"), 3);
}

TEST_F(CreditsTest, PlayerHasCreditsChecksEveryAmountAgainstItsBalance) {
  struct Case {
    std::vector<CreditAmount> amounts;
    bool affordable;
  };
  // Each amount is compared with its balance, and an equal balance is enough. An unknown credit
  // counts as 0, which covers amounts of 0 and -3 but not 0.1. One amount that is not covered
  // fails the whole list, as in the last case.
  const Case cases[] = {
      {{}, true},
      {{{"SoftCurrency", 500}, {"HardCurrency", 50}}, true},
      {{{"SoftCurrency", 500.5}}, false},
      {{{"Unknown", 0}, {"Unknown", -3}}, true},
      {{{"HardCurrency", 1}, {"Unknown", 0.1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(credits->PlayerHasCredits(c.amounts), c.affordable) << c.amounts.size();
}

// A subscriber that throws must not undo or cut short an operation whose balances are written:
// the exchange is complete, every credit is reported and every other subscriber is told.
TEST_F(CreditsTest, AThrowingSubscriberOrAnalyticsLeavesTheOperationWhole) {
  Engine::ScopedLogCapture log;
  // Registered after the fixture's recorder and before the one below, so the later recorder is
  // told only if the exception is caught for each handler separately.
  credits->SubscribeCreditChanged([](const std::string&) { throw std::runtime_error("broken view"); });
  std::vector<std::string> later;
  credits->SubscribeCreditChanged([&](const std::string& name) { later.push_back(name); });

  bool exchanged = false;
  EXPECT_NO_THROW(exchanged = credits->ExchangeCredits(std::vector<CreditAmount>{{"SoftCurrency", 100}},
                                                        std::vector<CreditAmount>{{"HardCurrency", 1}}, "swap"));
  EXPECT_TRUE(exchanged);
  // Both notifications of the exchange arrive, the receipt first, although the handler in between
  // threw on each of them.
  EXPECT_THAT(later, ElementsAre("HardCurrency", "SoftCurrency"));
  EXPECT_EQ(bed.Analytics()->events.size(), 2u);

  // From here the analytics throw as well, so the next change meets two failures, one in sending
  // and one in the broken handler.
  bed.Analytics()->throwOnSend = true;
  EXPECT_NO_THROW(credits->AddCredits("Energy", 2, "gift"));
  EXPECT_THAT(later, ElementsAre("HardCurrency", "SoftCurrency", "Energy"));
  EXPECT_THAT(StoredRows(), UnorderedElementsAre(RowIs("SoftCurrency", 400), RowIs("HardCurrency", 51),
                                                 RowIs("Energy", 2)));
  // Two errors come from the handler during the exchange, which changes two credits. The added
  // Energy brings one more from the handler and one from the analytics.
  EXPECT_EQ(log->Count(Engine::LogType::Error), 4u);
  EXPECT_TRUE(log->Contains("[Credits]A credit-changed handler failed: runtime_error: broken view"))
      << ::testing::PrintToString(log->Messages());
}

TEST_F(CreditsTest, BalancesComeBackAfterARestartAndAStoredCreditMissingFromTheConfigIsKept) {
  // UnitCard_002 has no configured default, so after the restart its stored row is the only source
  // it can come from.
  credits->AddCredits(std::vector<CreditAmount>{{"SoftCurrency", 100}, {"UnitCard_002", 3}}, "test");
  credits->SetCredits("HardCurrency", 7, "test");

  Restart();
  // The stored 600 takes precedence over the configured 500; defaults apply only to credits
  // without a row.
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 600);
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 7);
  EXPECT_EQ(credits->GetCreditValue("UnitCard_002"), 3);
  EXPECT_THAT(credits->CreditKeys(), UnorderedElementsAre("SoftCurrency", "HardCurrency", "UnitCard_002"));
}

TEST_F(CreditsTest, ResetReturnsConfiguredCreditsWithoutRowsToTheirDefaults) {
  credits->AddCredits(std::vector<CreditAmount>{{"SoftCurrency", 100}, {"Energy", 4}}, "test");
  // The writes must land before the table is cleared, or a row still on its way could come back
  // after the clear. The second drain lets the clear itself finish before the reset reads the
  // table.
  bed.Drain();
  bed.Provider()->GetDatabase()->ClearTable<CreditsDAO>();
  bed.Drain();

  bed.Await(credits->Reset());
  // With its row gone, SoftCurrency falls from 600 to the configured 500.
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(credits->GetCreditValue("Energy"), 4);  // neither default nor row: kept in memory
  // Returning to a default is not a change to store: the reset writes no rows.
  EXPECT_THAT(bed.Rows<CreditsDAO>(), IsEmpty());
}

TEST(CreditsPersistenceManager, RefusesUseBeforeItsBalancesAreLoaded) {
  EconomyTestBed bed;
  // SoftCurrency is listed twice on purpose, with 1 and then 3, to show which entry decides the
  // default.
  auto config = std::make_shared<FixedCreditsConfig>(
      std::vector<CreditConfigEntry>{{"SoftCurrency", 1}, {"HardCurrency", 2}, {"SoftCurrency", 3}});
  CreditsPersistenceManager manager(bed.Provider()->GetDatabase(), config);
  Engine::ScopedLogCapture log;
  // Before Init a write is dropped with an error line, while the query below throws. The caller of
  // SetCredit therefore gets no exception to react to.
  manager.SetCredit("SoftCurrency", 9);
  EXPECT_THAT(log->Messages(Engine::LogType::Error), ElementsAre("Calling SetCredit before initializing Credits Module"));
  try {
    manager.ContainsCredit("SoftCurrency");
    ADD_FAILURE() << "ContainsCredit before initialisation did not throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Calling ContainsCredit before initializing Credits Module");
  }

  bed.Await(manager.Init());
  // Also shows that the 9 set before Init was not kept for later.
  EXPECT_EQ(manager.GetCredit("SoftCurrency"), 3);  // the later entry of a name wins
  EXPECT_EQ(manager.GetCredit("HardCurrency"), 2);
  // Loading defaults stores nothing, so the table stays empty until a credit changes.
  bed.Drain();
  EXPECT_THAT(bed.Rows<CreditsDAO>(), IsEmpty());
}

namespace {

// Batches the placement "battle" and sends a sum when the test asks.
class BattleBatching : public BrannicGames::Analytics::IAnalyticsSettingsProvider {
 public:
  explicit BattleBatching(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics)
      : analytics_(std::move(analytics)) {}
  std::shared_ptr<BrannicGames::Analytics::IAnalytics> Analytics() override { return analytics_; }
  std::vector<std::string> CumulativeTransactionsPlacements() override { return {"battle"}; }
  // Hands out the member event itself, so the handler the credits add here is the one Flush
  // invokes.
  Engine::Event<const std::string&, const std::string&>& OnLogCumulativeTransaction() override { return flush; }
  // Passes the placement listed above together with the credit, because sums are kept for a credit
  // within a placement.
  void Flush(const std::string& credit) { flush.Invoke(credit, "battle"); }

 private:
  std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics_;
  Engine::Event<const std::string&, const std::string&> flush;
};

}  // namespace

TEST(CreditsBatching, ChangesOfABatchedPlacementAreSentAsOneSumWhenTheProviderAsks) {
  EconomyTestBed bed;
  // The test keeps its own pointer to the provider, so it can flush and can still inspect the
  // event after the credits are gone.
  auto batching = std::make_shared<BattleBatching>(bed.Analytics());
  auto config = std::make_shared<FixedCreditsConfig>(std::vector<CreditConfigEntry>{{"SoftCurrency", 500}});
  auto credits = bed.Await(Credits::Create(config, bed.Provider(), batching));
  std::vector<std::string> changed;
  credits->SubscribeCreditChanged([&](const std::string& name) { changed.push_back(name); });

  credits->AddCredits("SoftCurrency", 10, "battle");
  credits->AddCredits("SoftCurrency", 5, "battle");
  credits->SetCredits("SoftCurrency", 520, "battle");  // a set is never summed
  // Batching holds back only the analytics: subscribers hear of each change at once.
  EXPECT_THAT(changed, ElementsAre("SoftCurrency", "SoftCurrency", "SoftCurrency"));
  // The single event is the set, from 515 to 520. It carries tx-3 because the two summed additions
  // each took an id although neither was sent.
  EXPECT_THAT(bed.Analytics()->EventTexts(),
              ElementsAre("qv_virtual_transaction[transaction_id=tx-3,transaction_credit=SoftCurrency,"
                          "credit_current=515,credit_delta=5,transaction_source=battle]"));

  // Sends 10 + 5 = 15 under a new id. The current balance in this event is the one at the time of
  // the flush, 520, and not the balance before the first summed change.
  batching->Flush("SoftCurrency");
  batching->Flush("SoftCurrency");  // the sum was sent: nothing more
  batching->Flush("HardCurrency");  // nothing summed
  EXPECT_THAT(bed.Analytics()->EventTexts(),
              ElementsAre(::testing::_, "qv_virtual_transaction[transaction_id=tx-4,transaction_credit=SoftCurrency,"
                                        "credit_current=520,credit_delta=15,transaction_source=battle]"));

  // A reset drops what was summed and not sent.
  credits->AddCredits("SoftCurrency", 1, "battle");
  bed.Await(credits->Reset());
  batching->Flush("SoftCurrency");
  // Still the set and the one sum: the 1 added before the reset was neither sent then nor kept for
  // this flush.
  EXPECT_EQ(bed.Analytics()->events.size(), 2u);
  // This is the last pointer to the credits. Their destruction must remove their handler from the
  // provider's event, since the provider lives on and could otherwise call into a destroyed
  // object.
  credits.reset();
  EXPECT_FALSE(batching->OnLogCumulativeTransaction().HasSubscribers());
}

TEST(CreditAmount, ADictionaryOfAmountsNamesEachCreditOnce) {
  EXPECT_EQ(CreditAmount::ToDict({{"A", 1}, {"B", 2}}), (std::map<std::string, double>{{"A", 1}, {"B", 2}}));
  // A repeated name is an error; its amounts are neither added together nor reduced to one of
  // them.
  EXPECT_THROW(CreditAmount::ToDict({{"A", 1}, {"A", 2}}), std::invalid_argument);
}

// A save edited or damaged to hold NULL, text, a blob, a negative or an infinite balance: each
// such row is logged with its table and key, and the credit keeps its starting balance (none:
// it is not held) rather than reading as a silent 0 or playing with a balance the game cannot
// have made.
TEST_F(CreditsTest, AnEditedBalanceIsLoggedAndTheCreditKeepsItsStartingBalance) {
  // An UPDATE needs a row to act on, and rows exist only for credits that have changed, so each
  // credit edited below is changed first. UnitCard_006 is left unedited as the control.
  credits->AddCredits(
      std::vector<CreditAmount>{{"SoftCurrency", 200}, {"HardCurrency", 10}, {"UnitCard_002", 3}, {"UnitCard_004", 1},
                                {"UnitCard_005", 2}, {"UnitCard_006", 4}},
      "test");
  // SQLite reports success for an UPDATE that matches no row, so without this drain the edits
  // could miss rows not yet written and the test would prove nothing.
  bed.Drain();
  // The raw connection is needed to store values that the credits themselves refuse, and only the
  // concrete database class offers it.
  auto* db = dynamic_cast<BrannicGames::Database::SQLDatabase*>(bed.Provider()->GetDatabase().get());
  ASSERT_NE(db, nullptr);
  // One edit for each kind of damage. The literal 1e999 is too large for a double, and SQLite
  // stores it as infinity.
  for (const char* edit : {"update CreditsDAO set CreditValue = NULL where CreditId = 'SoftCurrency'",
                           "update CreditsDAO set CreditValue = -5 where CreditId = 'HardCurrency'",
                           "update CreditsDAO set CreditValue = 'many' where CreditId = 'UnitCard_002'",
                           "update CreditsDAO set CreditValue = x'07' where CreditId = 'UnitCard_004'",
                           "update CreditsDAO set CreditValue = 1e999 where CreditId = 'UnitCard_005'"})
    ASSERT_EQ(sqlite3_exec(db->Connection(), edit, nullptr, nullptr, nullptr), SQLITE_OK) << edit;

  // Starts before the restart because the damaged rows are reported while the balances load.
  Engine::ScopedLogCapture log;
  Restart();
  // The two configured credits return to 500 and 50, not to the 700 and 60 they held before the
  // edits. The three unit cards below have no configured balance and read as 0.
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 50);
  EXPECT_EQ(credits->GetCreditValue("UnitCard_002"), 0);
  EXPECT_EQ(credits->GetCreditValue("UnitCard_004"), 0);
  EXPECT_EQ(credits->GetCreditValue("UnitCard_005"), 0);
  EXPECT_EQ(credits->GetCreditValue("UnitCard_006"), 4) << "a sound row is read as before";
  // There are two kinds of message: a value that is not a number fails as the row is read, while
  // -5 and infinity are numbers and fail the check on the balance. The comparison is unordered, so
  // it does not depend on the order in which rows are read.
  EXPECT_THAT(log->Messages(Engine::LogType::Error),
              UnorderedElementsAre(
                  "The save's table CreditsDAO, row CreditId 'SoftCurrency': CreditValue holds NULL, not a number; "
                  "the row is left out",
                  "The save's table CreditsDAO, row CreditId 'HardCurrency': the balance -5 is not a finite "
                  "amount of at least 0; the credit keeps its starting balance",
                  "The save's table CreditsDAO, row CreditId 'UnitCard_002': CreditValue holds the text 'many', not a "
                  "number; the row is left out",
                  "The save's table CreditsDAO, row CreditId 'UnitCard_004': CreditValue holds a blob, not a number; "
                  "the row is left out",
                  "The save's table CreditsDAO, row CreditId 'UnitCard_005': the balance inf is not a finite amount of "
                  "at least 0; the credit keeps its starting balance"));
}
