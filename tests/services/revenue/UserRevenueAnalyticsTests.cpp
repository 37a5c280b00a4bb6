/*
 * Sends purchases and ad impressions through the real analytics service and follows them into the
 * revenue module, which converts them to dollars, takes tax off purchases, adds them to a stored
 * total and sends one numbered event per threshold reached. Accumulation finishes later than the
 * call that logs the revenue, so the tests step until a total, a pending amount or a report
 * appears before they check the rest. The total and the flags of sent events live in the stored
 * data and outlast the module, which is how a new launch is played. The last tests check the
 * threshold search and the configuration record without a module.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/loop/Application.hpp"
#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"
#include "platform/text/Format.hpp"
#include "services/analytics/AnalyticsService.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/currency/CurrencyRateProvider.hpp"
#include "services/revenue/UserRevenueAnalyticsModule.hpp"
#include "services/revenue/UserRevenueEventsConfig.hpp"
#include "tests/services/currency/RatesTestBed.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"
#include "platform/content/JsonReader.hpp"

using BrannicGames::Analytics::AnalyticsService;
using BrannicGames::Currency::CurrencyRateProvider;
using BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule;
using BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig;
using Engine::LogType;
using Vantorel::Testing::RatesTestBed;
using Vantorel::Testing::RecordingAnalyticsSystem;

namespace {

constexpr const char* kTotal = "qv_user_total_revenue";

// The revenue module as start-up makes it (rates not yet updated, the tax table downloaded by
// the module), over the real analytics service with a recording back-end.
struct UserRevenue : ::testing::Test, RatesTestBed {
  std::shared_ptr<RecordingAnalyticsSystem> backend = std::make_shared<RecordingAnalyticsSystem>();
  std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>(logger);
  // Null until Start, so that a test can first change the served answers or the stored data.
  // AwaitTotal needs it to be set.
  std::unique_ptr<UserRevenueAnalyticsModule> module;

  UserRevenue() {
    // Purchases are dropped in development builds.
    Engine::Application::OverrideDebugBuildForTests(false);
    // On this platform the GooglePlayStore entry of the tax table applies, as the expected log
    // lines below show.
    Engine::Application::OverridePlatformForTests("Android");
    // The reports are static and would otherwise carry over from an earlier test.
    Engine::Sdk::FirebaseCrashlyticsSdk::Reset();
    analytics->AddAnalyticsSystem({backend});
    analytics->Initialize();
    // A rate is the number of dollars for one unit: 2 EUR at 1.1 count as 2.2 USD.
    Host().Serve(RatesPath, R"({"USD": 1, "EUR": 1.1, "BRL": 0.2})");
    Host().Serve(TaxPath, R"({"GooglePlayStore": 0.3})");
  }
  ~UserRevenue() override {
    // The module goes first, while the platform overrides and the services it was given are still
    // in place.
    module.reset();
    Engine::Application::OverrideDebugBuildForTests(std::nullopt);
    Engine::Application::OverridePlatformForTests(std::nullopt);
  }

  void Start(std::vector<float> ranges) {
    // The new module is made before the assignment releases an old one. A test that starts twice
    // therefore resets the module first, or two of them would exist at once over the same stored
    // data.
    module = std::make_unique<UserRevenueAnalyticsModule>(
        std::make_shared<UserRevenueEventsConfig>(std::move(ranges)),
        std::make_shared<CurrencyRateProvider>(Data(), logger, 24, Client()), Data(), analytics, logger, nullptr,
        Client());
  }

  void Purchase(double price, const std::string& currency) {
    analytics->LogPurchase("purchase", Engine::Sdk::StoreProduct{"gems", price, currency}, true);
  }
  void AdImpression(double value, const std::string& currency) {
    analytics->LogAdImpression(value, currency, "network", "unit", "placement");
  }
  // Steps until the stored total reaches the value.
  void AwaitTotal(double total) {
    // Sums of converted amounts are not exact in floating point, hence the tolerance. An amount
    // counted twice overshoots the total and does not end the wait.
    StepUntil([&] { return std::abs(module->AccumulatedUserRevenue() - total) < 1e-9; });
  }
  // The names are not filtered, so an empty list also rules out events other than range events.
  std::vector<std::string> RangeEvents() const { return backend->EventNames(); }
  std::vector<std::string> TotalProperties() const {
    std::vector<std::string> values;
    // The first argument is the property's name and the second its value.
    for (const auto& call : backend->Calls("SetUserProperty"))
      if (call.arguments.at(0) == kTotal) values.push_back(call.arguments.at(1));
    return values;
  }
};

}  // namespace

TEST_F(UserRevenue, PurchasesCountAfterTaxAndEachRangeEventGoesOutOnceInOrderAcrossRestarts) {
  // Given out of order on purpose: events are numbered by the sorted thresholds, 10 as 1, 50 as 2
  // and 100 as 3.
  Start({50, 10, 100});
  Purchase(10, "USD");
  // 10 less 30 percent tax is 7, still below the first threshold.
  AwaitTotal(7);
  EXPECT_EQ(TotalProperties(), std::vector<std::string>{"7"});
  EXPECT_TRUE(RangeEvents().empty());
  const std::vector<std::string> expectedLines{
      "Updating currency rates before accumulating revenue...",
      "Currency rates updated.",
      "Applying taxes rate to value.",
      "Current tax rate for `GooglePlayStore` is `0.3`",
      "User payed value is: 10 USD.",
      "Received value with taxes is: 7 USD.",
      "7 USD added to the total revenue."};
  // Lines that begin with a bracket or mention SetScreen are left out, so the remaining ones can
  // be compared exactly and in order.
  std::vector<std::string> revenueLines;
  for (const auto& line : AnalyticsLines(LogType::Log))
    if (line.find("[") != 0 && line.find("SetScreen") == std::string::npos) revenueLines.push_back(line);
  EXPECT_EQ(revenueLines, expectedLines);

  // Ad revenue is not taxed: 7 + 5 = 12, which reaches 10.
  AdImpression(5, "USD");
  AwaitTotal(12);
  EXPECT_EQ(RangeEvents(), std::vector<std::string>{"qv_user_total_revenue_range_1"});
  // 12 + 108 = 120 passes 50 and 100 in one step, and both events must go out, the lower first.
  AdImpression(108, "USD");
  AwaitTotal(120);
  EXPECT_EQ(RangeEvents(), (std::vector<std::string>{"qv_user_total_revenue_range_1", "qv_user_total_revenue_range_2",
                                                     "qv_user_total_revenue_range_3"}));
  // The stored flags carry the event's number and not its threshold, which decides what is sent
  // again after the thresholds change.
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(Data()->GetValue<bool>("qv_user_total_revenue_range_" + std::to_string(n), false)) << n;

  // The next launch, with the thresholds raised remotely and one added below the total: only
  // the unsent one goes out, at construction.
  module.reset();
  Restart();
  // Drops the events of the first launch, so only those sent from here on are seen.
  backend->Clear();
  Start({5, 10, 50, 200});
  // Read without stepping, because the stored total is there as soon as the module is made.
  EXPECT_DOUBLE_EQ(module->AccumulatedUserRevenue(), 120);
  EXPECT_TRUE(RangeEvents().empty());  // 5, 10 and 50 are flags 1 to 3, already set
  module.reset();
  // 120 reaches all five. 100 went out earlier as number 3, but now stands fourth, and flag 4 is
  // not set, so numbers 4 and 5 are sent.
  Start({5, 10, 50, 100, 110});
  EXPECT_EQ(RangeEvents(), (std::vector<std::string>{"qv_user_total_revenue_range_4", "qv_user_total_revenue_range_5"}));
}

TEST_F(UserRevenue, AnAdImpressionInAnotherCurrencyCountsConvertedWithoutTax) {
  Start({100});
  AdImpression(2.0, "EUR");
  AwaitTotal(2.0 * 1.1);
  // Formats the same product instead of writing 2.2, since the double result need not be exactly
  // that.
  EXPECT_EQ(TotalProperties(), std::vector<std::string>{Engine::FormatValue(2.0 * 1.1)});
  for (const auto& line : AnalyticsLines(LogType::Log)) {
    EXPECT_EQ(line.find("tax"), std::string::npos) << line;
    EXPECT_EQ(line.find("payed"), std::string::npos) << line;
  }
}

TEST_F(UserRevenue, ACurrencyWithoutARateIsReportedAndLeftOut) {
  Start({100});
  AdImpression(3, "XYZ");
  // The total stays at 0 here, so the wait is for the report instead.
  StepUntil([&] { return !Engine::Sdk::FirebaseCrashlyticsSdk::NonFatals().empty(); });
  EXPECT_EQ(Engine::Sdk::FirebaseCrashlyticsSdk::NonFatals(),
            std::vector<std::string>{"Currency rate not found for currency [XYZ]."});
  EXPECT_EQ(AnalyticsLines(LogType::Exception).size(), 1u);
  EXPECT_DOUBLE_EQ(module->AccumulatedUserRevenue(), 0);
  // Rates are present but lack XYZ, so the amount is dropped. Only amounts met before any rates
  // exist are kept as pending.
  EXPECT_EQ(module->PendingRevenueCount(), 0u);
}

// Without rates, an amount in another currency used to end its accumulation with an unhandled
// error and be lost; it now waits for the first rates.
TEST_F(UserRevenue, RevenueBeforeAnyRatesIsKeptAndCountedOnceRatesArrive) {
  // Replaces the answer set by the fixture with a failure, so the module has no rates at all.
  Host().Serve(RatesPath, "", 500);
  Start({100});
  AdImpression(2.0, "EUR");
  StepUntil([&] { return module->PendingRevenueCount() == 1; });
  EXPECT_DOUBLE_EQ(module->AccumulatedUserRevenue(), 0);
  const auto errors = AnalyticsLines(LogType::Error);
  ASSERT_FALSE(errors.empty());
  // Only the last error is compared, as others may come before it.
  EXPECT_EQ(errors.back(), "Currency rates are not initialized. 2 EUR is kept until the rates arrive.");

  // Dollars need no rate and count at once.
  AdImpression(1.0, "USD");
  AwaitTotal(1.0);
  EXPECT_EQ(module->PendingRevenueCount(), 1u);

  // New revenue makes the module ask for rates again. The second dollar thus brings them in and
  // releases the kept amount: 1 + 2.2 + 1 = 4.2.
  Host().Serve(RatesPath, R"({"USD": 1, "EUR": 1.1})");
  AdImpression(1.0, "USD");
  AwaitTotal(1.0 + 2.0 * 1.1 + 1.0);
  EXPECT_EQ(module->PendingRevenueCount(), 0u);
  EXPECT_TRUE(Engine::Sdk::FirebaseCrashlyticsSdk::NonFatals().empty());
}

// A tax table that cannot be made used to hold every accumulation for ever.
TEST_F(UserRevenue, ATaxTableThatCannotBeMadeCountsPurchasesInFull) {
  // A young stored copy that does not parse: making the tax provider fails.
  Data()->SetValue("CurrencyTaxCache", std::string("not json"));
  // Dated at the start time, the stored copy counts as fresh and is used in place of a download.
  // Both values must be stored before Start.
  Data()->SetValue("CurrencyTaxCacheDate", StartSeconds);
  Start({100});
  Purchase(10, "USD");
  AwaitTotal(10);
  const auto errors = AnalyticsLines(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(errors[0].rfind("Tax rates could not be loaded, purchases count in full: ", 0), 0u) << errors[0];
  EXPECT_EQ(Host().Hits(TaxPath), 0);
}

TEST(UserRevenueRanges, FindInsertPositionCountsTheThresholdsReachedWithinATolerance) {
  const std::vector<float> ranges{10, 50, 100};
  struct Case {
    double value;
    int expected;
  };
  // Below the first threshold the result is -1, otherwise the number of thresholds reached. 9.9995
  // counts as 10 but 9.99 does not, so the tolerance covers a gap of 0.0005 and not one of 0.01.
  for (const Case& c : {Case{0, -1}, Case{9.99, -1}, Case{9.9995, 1}, Case{10, 1}, Case{30, 1}, Case{49.9995, 2},
                        Case{50, 2}, Case{99.9995, 3}, Case{100, 3}, Case{1000, 3}}) {
    EXPECT_EQ(UserRevenueAnalyticsModule::FindInsertPosition(ranges, c.value), c.expected) << c.value;
  }
  // An empty list gives 0 and not -1, so both results mean that no threshold is reached.
  EXPECT_EQ(UserRevenueAnalyticsModule::FindInsertPosition({}, 5), 0);
}

TEST(UserRevenueRanges, TheRecordReadsItsJsonFormAndSortsItsThresholds) {
  auto config = nlohmann::json::parse(R"({"ranges": [50, 10, 100, 10]})").get<UserRevenueEventsConfig>();
  // Ranges() sorts and keeps duplicates, while the field ranges stays in the order of the JSON.
  EXPECT_EQ(config.Ranges(), (std::vector<float>{10, 10, 50, 100}));
  EXPECT_EQ(config.ranges, (std::vector<float>{50, 10, 100, 10}));
  EXPECT_EQ(config.ToString(), "Ranges: 10, 10, 50, 100");
  EXPECT_TRUE(nlohmann::json::parse("{}").get<UserRevenueEventsConfig>().Ranges().empty());
  // A missing member is accepted as an empty list, but a member of the wrong kind throws, and so
  // does a document that is not an object.
  for (const char* bad : {R"({"ranges": 5})", R"({"ranges": ["a"]})", "[1]"})
    EXPECT_THROW(nlohmann::json::parse(bad).get<UserRevenueEventsConfig>(), nlohmann::json::exception) << bad;
}

TEST(UserRevenueRanges, TheShippedDefaultReadsIntoTheRecordWithAtLeastOneThreshold) {
  using BrannicGames::Firebase::ConfigDefaults;
  Vantorel::Testing::EngineHost host;
  ConfigDefaults::ResetForTests();
  // Read as the remote configuration reads every record.
  const auto config =
      Engine::JsonReader::Parse(ConfigDefaults::GetDefaultValues().at("user_revenue_ranges")).get<UserRevenueEventsConfig>();
  EXPECT_EQ(config.Ranges(), (std::vector<float>{1, 5, 10, 20, 50, 100}));
  ConfigDefaults::ResetForTests();
}
