/*
 * Buys from a shop that is built over a test bed with the shipped buyables and default balances,
 * and checks balances, notifications, analytics and stored rows together. The shop finds the
 * buyable by its id, passes it to the strategy named by its StrategyID, and returns that
 * strategy's result with the buyable and a failure reason. An ordinary refusal is a result, while
 * broken content or a failing store is an exception. The numbers in the tests start from 500 soft
 * currency, 50 hard currency and 30 energy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/credits/persistence/CreditsDAO.hpp"
#include "economy/shop/CreditBuyStrategy.hpp"
#include "economy/shop/Shop.hpp"
#include "platform/log/Log.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"
#include "tests/economy/support/TestBuyables.hpp"

using BrannicGames::CreditAmount;
using BrannicGames::Persistence::CreditsDAO;
using BrannicGames::Shop::BuyableType;
using BrannicGames::Shop::BuyResult;
using BrannicGames::Shop::IBuyable;
using BrannicGames::Shop::IBuyStrategy;
using BrannicGames::Shop::ICreditBuyable;
using BrannicGames::Shop::PurchaseAvailability;
using BrannicGames::Shop::Shop;
using Vantorel::Testing::Economy::EconomyTestBed;
using Vantorel::Testing::Economy::FixedBuyables;
using Vantorel::Testing::Economy::RewardStrategy;
using Vantorel::Testing::Economy::TestCreditBuyable;
using Vantorel::Testing::Economy::TestReward;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The shop of the game's content (the shipped CreditConfig and buyables), over a bed.
struct ShopTest : ::testing::Test {
  void SetUp() override { Start(); }

  // Without arguments the shop has the shipped buyables and its built-in "credit" strategy. Tests
  // call this again to get a shop with other strategies or one over restarted storage.
  void Start(std::vector<std::shared_ptr<IBuyStrategy>> strategies = {},
             std::shared_ptr<BrannicGames::Shop::IBuyablesProvider> buyables = nullptr) {
    // The new shop is created before the assignment lets go of the old one, so callers reset the
    // pointer first when two shops must not exist side by side.
    shop = bed.Await(Shop::Create(bed.Provider(), bed.Analytics(), bed.Logger(), std::move(buyables), std::move(strategies)));
    changed.clear();
    // Subscribed after creation, so the list holds only changes made by the test itself.
    shop->SubscribeCreditChanged([this](const std::string& name) { changed.push_back(name); });
  }
  BuyResult Buy(const std::string& id) { return bed.Await(shop->Buy(id)); }
  BuyResult Buy(std::shared_ptr<IBuyable> buyable) { return bed.Await(shop->Buy(std::move(buyable))); }
  // An unknown id fails the test but does not stop it, and the caller then gets a null pointer.
  std::shared_ptr<IBuyable> Find(const std::string& id) {
    std::shared_ptr<IBuyable> buyable;
    EXPECT_TRUE(shop->TryGetBuyableById(id, buyable)) << id;
    return buyable;
  }

  EconomyTestBed bed;
  std::shared_ptr<Shop> shop;
  std::vector<std::string> changed;
};

}  // namespace

TEST_F(ShopTest, ListsTheShippedCreditExchanges) {
  std::vector<std::string> ids;
  for (const auto& buyable : shop->GetBuyablesOfType<ICreditBuyable>()) ids.push_back(buyable->Id());
  EXPECT_THAT(ids, ElementsAre("hc_to_sc_1", "hc_to_sc_2", "sc_to_hc_1", "sc_to_hc_2"));
  std::shared_ptr<ICreditBuyable> exchange;
  // The type of the output pointer takes part in the lookup: the call succeeds only when the
  // buyable with this id is also a credit exchange. The assertion has to stop the test here, as
  // the pointer is used next.
  ASSERT_TRUE(shop->TryGetBuyableById("sc_to_hc_1", exchange));
  EXPECT_EQ(exchange->StrategyID(), "credit");
  EXPECT_EQ(exchange->Type(), BuyableType::Consumable);
  EXPECT_EQ(exchange->Price()[0].Name(), "SoftCurrency");
  EXPECT_EQ(exchange->Price()[0].Amount(), 1000);
  EXPECT_EQ(exchange->CreditsToAdd()[0].Name(), "HardCurrency");
  EXPECT_EQ(exchange->CreditsToAdd()[0].Amount(), 10);
}

TEST_F(ShopTest, ARefusedBuyChangesNothingAndASuccessfulOneExchangesUnderOneTransaction) {
  Engine::ScopedLogCapture log;
  BuyResult refused = Buy("sc_to_hc_1");  // 1000 soft currency asked, 500 held
  EXPECT_FALSE(refused.Success());
  EXPECT_EQ(refused.FailureReason(), "NotEnoughCredits");
  EXPECT_EQ(refused.Buyable()->Id(), "sc_to_hc_1");
  EXPECT_EQ(shop->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(shop->GetCreditValue("HardCurrency"), 50);
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());
  // Pending writes are finished first; otherwise an empty table could just mean that a write had
  // not arrived yet.
  bed.Drain();
  EXPECT_THAT(bed.Rows<CreditsDAO>(), IsEmpty());
  EXPECT_THAT(log->Messages(),
              ElementsAre("[Shop]Initiating shop purchase of <b><color=#FFEB04>sc_to_hc_1</color></b>.",
                          "[Shop]Purchase of <b><color=#FFEB04>sc_to_hc_1</color></b> - Result: "
                          "<b><color=#FF0000>FAILED.</color></b> Reason: <color=#FF0000>NotEnoughCredits</color>."));

  // The top-up raises the balance to 1500 and leaves its own event, notification and log lines, so
  // all three records are cleared before the buy that is checked.
  shop->AddCredits("SoftCurrency", 1000, "test");
  bed.Analytics()->events.clear();
  changed.clear();
  log->Clear();
  BuyResult bought = Buy("sc_to_hc_1");
  EXPECT_TRUE(bought.Success());
  EXPECT_EQ(shop->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(shop->GetCreditValue("HardCurrency"), 60);
  // The credit gained is announced before the credit paid.
  EXPECT_THAT(changed, ElementsAre("HardCurrency", "SoftCurrency"));
  // Both events share one transaction id, which ties the two halves of the exchange together.
  // credit_current is the balance before the change: 50 before +10, and 1500 before -1000.
  EXPECT_THAT(bed.Analytics()->EventTexts(),
              ElementsAre("qv_virtual_transaction[transaction_id=tx-2,transaction_credit=HardCurrency,"
                          "credit_current=50,credit_delta=10,transaction_source=shop_buy_sc_to_hc_1]",
                          "qv_virtual_transaction[transaction_id=tx-2,transaction_credit=SoftCurrency,"
                          "credit_current=1500,credit_delta=-1000,transaction_source=shop_buy_sc_to_hc_1]"));
  EXPECT_TRUE(log->Contains("[Shop]Purchase of <b><color=#FFEB04>sc_to_hc_1</color></b> - Result: "
                            "<b><color=#00FF00>SUCCESS.</color></b>"));

  // Bought balances are stored and read back by the next run.
  shop.reset();
  bed.Restart();
  Start();
  // 500 is also the default soft currency, so this line alone would pass without any storage. The
  // 60 below, against a default of 50, shows that the balances were read back.
  EXPECT_EQ(shop->GetCreditValue("SoftCurrency"), 500);
  EXPECT_EQ(shop->GetCreditValue("HardCurrency"), 60);
}

TEST_F(ShopTest, AnUnknownIdOrAKindTheStrategyDoesNotSellIsRefused) {
  Engine::ScopedLogCapture log;
  // An unknown id is turned down before a purchase begins, so there is no buyable in the result
  // and not even the "Initiating" line in the log.
  BuyResult notFound = Buy("nope");
  EXPECT_EQ(notFound.FailureReason(), "BuyableNotFound");
  EXPECT_EQ(notFound.Buyable(), nullptr);
  EXPECT_THAT(log->Messages(), IsEmpty());

  RewardStrategy rewards;
  auto exchange = Find("sc_to_hc_1");
  // The strategy is called directly, without the shop, so the refusal is its own decision about a
  // kind of buyable it does not sell.
  BuyResult wrong = bed.Await(rewards.Buy(exchange));
  EXPECT_EQ(wrong.FailureReason(), "WrongStrategy");
  EXPECT_EQ(wrong.Buyable(), exchange);
  EXPECT_EQ(rewards.IsAvailableForBuying(exchange), PurchaseAvailability::Unknown);
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());

  // A buyable whose strategy the shop does not have is a content error.
  auto orphan = std::make_shared<TestReward>("orphan", std::vector<CreditAmount>{{"Energy", 1}}, "missing");
  // This surfaces as an exception and not as a failed result, and it comes before anything is
  // granted: energy keeps its default of 30.
  EXPECT_THROW(Buy(orphan), std::out_of_range);
  EXPECT_EQ(shop->GetCreditValue("Energy"), 30);
}

TEST_F(ShopTest, CustomStrategiesSellTheirOwnKindAndOneNamedCreditReplacesTheBuiltInOne) {
  auto rewards = std::make_shared<RewardStrategy>();
  // It carries the same name as the built-in strategy and as the StrategyID of the shipped
  // exchanges, which is how it takes their place.
  auto replacement = std::make_shared<RewardStrategy>("credit");
  shop.reset();
  Start({rewards, replacement});
  // The shop hands itself to the strategies it is given, and creation has done so by the time it
  // returns.
  EXPECT_EQ(rewards->initializedWith, shop.get());

  auto chest = std::make_shared<TestReward>("chest", std::vector<CreditAmount>{{"Energy", 5}}, "reward");
  // 30 + 5 = 35 energy, paid out by the strategy named "reward".
  EXPECT_TRUE(Buy(chest).Success());
  EXPECT_EQ(shop->GetCreditValue("Energy"), 35);

  // The shipped exchanges are now sold by the replacement, which sells only rewards.
  EXPECT_EQ(Buy("sc_to_hc_1").FailureReason(), "WrongStrategy");
  EXPECT_EQ(shop->IsAvailableForBuying(Find("sc_to_hc_1")), PurchaseAvailability::Unknown);
  EXPECT_EQ(replacement->asked, 1);
  // Only the chest reached this strategy; the exchange went to the other one because strategies
  // are chosen by name.
  EXPECT_EQ(rewards->buys, 1);
  EXPECT_EQ(shop->GetCreditValue("SoftCurrency"), 500);
}

TEST_F(ShopTest, CreditExchangesAreAvailableUnlessTheyGrantWhatThePlayerHolds) {
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding): a table of a few rows, read in this order
    BuyableType type;
    double granted;
    PurchaseAvailability availability;
  };
  // The player holds 50 hard currency. A consumable is available whatever is held. The other kinds
  // are unavailable while the held amount covers the grant, equality included: 1 and 50 are
  // covered, 51 is not.
  const Case cases[] = {
      {BuyableType::Consumable, 1, PurchaseAvailability::Available},
      {BuyableType::NonConsumable, 1, PurchaseAvailability::Unavailable},
      {BuyableType::Subscription, 50, PurchaseAvailability::Unavailable},
      {BuyableType::NonConsumable, 51, PurchaseAvailability::Available},
  };
  for (const Case& c : cases) {
    auto offer = std::make_shared<TestCreditBuyable>("offer", std::vector<CreditAmount>{},
                                                     std::vector<CreditAmount>{{"HardCurrency", c.granted}}, c.type);
    EXPECT_EQ(shop->IsAvailableForBuying(offer), c.availability) << static_cast<int>(c.type) << " " << c.granted;
  }
  // Availability is not asked on a buy: an unavailable offer with no price is still bought.
  auto owned = std::make_shared<TestCreditBuyable>("owned", std::vector<CreditAmount>{},
                                                   std::vector<CreditAmount>{{"HardCurrency", 1}},
                                                   BuyableType::NonConsumable);
  // The same offer as the second row above, which is unavailable, still goes through and makes 50
  // + 1 = 51.
  EXPECT_TRUE(Buy(owned).Success());
  EXPECT_EQ(shop->GetCreditValue("HardCurrency"), 51);
}

TEST_F(ShopTest, TheCatalogueKeepsOneBuyablePerId) {
  Engine::ScopedLogCapture log;
  auto first = std::make_shared<TestReward>("extra", std::vector<CreditAmount>{}, "reward");
  shop->AddBuyable(first);
  // A separate object with another strategy under the same id: the call does not throw, the first
  // buyable stays and an error is logged.
  shop->AddBuyable(std::make_shared<TestReward>("extra", std::vector<CreditAmount>{}, "other"));
  EXPECT_EQ(Find("extra"), first);
  EXPECT_THAT(log->Messages(Engine::LogType::Error),
              ElementsAre("[Shop]Error when adding new buyable to Shop: <b><color=#FFEB04>extra</color></b> already added."));

  std::shared_ptr<ICreditBuyable> asExchange;
  // The id exists but is not a credit exchange, which gives the same false as an id that is
  // missing.
  EXPECT_FALSE(shop->TryGetBuyableById("extra", asExchange));
  std::shared_ptr<IBuyable> found;
  // Two shipped ids start with "sc_"; the one listed first is returned.
  EXPECT_TRUE(shop->TryGetBuyableByPredicate([](const IBuyable& b) { return b.Id().starts_with("sc_"); }, found));
  EXPECT_EQ(found->Id(), "sc_to_hc_1");
  EXPECT_FALSE(shop->TryGetBuyableByPredicate([](const IBuyable&) { return false; }, found));

  // A catalogue that names one id twice cannot make a shop.
  auto twice = std::make_shared<FixedBuyables>(std::vector<std::shared_ptr<IBuyable>>{first, first});
  // Here a repeated id is an exception, unlike in AddBuyable(), which logs it and carries on. The
  // existing shop is passed in where Start() gives the provider and analytics.
  auto failed = Shop::Create(shop, bed.Logger(), twice, {});
  // The exception stays in the task until GetResult() is called, so the host is stepped until the
  // task has completed, whether or not it failed.
  bed.Host().StepUntil([&] { return failed.IsCompleted(); });
  EXPECT_THROW(failed.GetResult(), std::invalid_argument);
}

// A buy whose balances cannot be stored fails as a whole: no balance, notification or event.
TEST_F(ShopTest, ABuyThatCannotBeStoredChangesNothing) {
  // With the connections closed the write fails, while the balances in memory are still readable
  // for the checks below.
  bed.Provider()->CloseCachedConnections();
  auto failed = shop->Buy("hc_to_sc_1");  // affordable: 10 of the 50 hard currency
  bed.Host().StepUntil([&] { return failed.IsCompleted(); });
  EXPECT_THROW(failed.GetResult(), std::exception);
  EXPECT_EQ(shop->GetCreditValue("HardCurrency"), 50);
  EXPECT_EQ(shop->GetCreditValue("SoftCurrency"), 500);
  EXPECT_THAT(changed, IsEmpty());
  EXPECT_THAT(bed.Analytics()->events, IsEmpty());

  bed.Provider()->OpenCachedConnections();
  // The same buy succeeds once the connections are open again, so the failed attempt left nothing
  // behind that blocks it. It takes 10 hard currency, 50 to 40, and adds 800 soft currency, 500 to
  // 1300.
  EXPECT_TRUE(Buy("hc_to_sc_1").Success());
  bed.Drain();
  std::vector<std::pair<std::string, double>> rows;
  // Only credits that changed have a row; energy was never touched and is absent.
  for (const CreditsDAO& row : bed.Rows<CreditsDAO>()) rows.emplace_back(row.CreditId, row.CreditValue);
  EXPECT_THAT(rows, ::testing::UnorderedElementsAre(std::pair<std::string, double>("SoftCurrency", 1300),
                                                    std::pair<std::string, double>("HardCurrency", 40)));
}

TEST_F(ShopTest, ResetReadsTheCatalogueAgainAndReloadsTheCredits) {
  shop->AddBuyable(std::make_shared<TestReward>("extra", std::vector<CreditAmount>{}, "reward"));
  shop->AddCredits("Energy", 5, "test");
  // The write of 35 energy must land before the table is cleared, or it could arrive afterwards
  // and be loaded by the reset. The second drain makes sure the clearing itself is done before
  // Reset() reads.
  bed.Drain();
  bed.Provider()->GetDatabase()->ClearTable<CreditsDAO>();
  bed.Drain();

  bed.Await(shop->Reset());
  std::shared_ptr<IBuyable> extra;
  EXPECT_FALSE(shop->TryGetBuyableById("extra", extra));
  // Just the four shipped exchanges: a buyable added at run time does not survive reading the
  // catalogue again.
  EXPECT_EQ(shop->GetBuyables().size(), 4u);
  EXPECT_EQ(shop->GetCreditValue("Energy"), 30);  // back to its default
}
