#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/loop/Time.hpp"
#include "services/currency/CurrencyConverter.hpp"
#include "services/currency/CurrencyRateNotFoundException.hpp"
#include "services/currency/CurrencyRateProvider.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "services/currency/WebRequestExtensions.hpp"
#include "tests/services/currency/RatesTestBed.hpp"
#include "tests/support/TaskFailure.hpp"

using BrannicGames::Currency::CurrencyConverter;
using BrannicGames::Currency::CurrencyRateNotFoundException;
using BrannicGames::Currency::CurrencyRateProvider;
using BrannicGames::Currency::CurrencyRatesNotInitializedException;
using BrannicGames::Currency::StaticFileHostSettings;
using BrannicGames::Currency::WebRequestExtensions;
using Engine::LogType;
using Vantorel::Testing::RatesTestBed;

namespace {

constexpr int64_t kHour = 3600;

struct CurrencyRates : ::testing::Test, RatesTestBed {
  std::shared_ptr<CurrencyRateProvider> NewProvider() {
    return std::make_shared<CurrencyRateProvider>(Data(), logger, 24, Client());
  }
  void Update(CurrencyRateProvider& provider) { Await(provider.UpdateCurrencyRates()); }
  std::string RatesUrl() const { return const_cast<CurrencyRates*>(this)->Host().BaseUrl() + RatesPath; }
};

}  // namespace

TEST_F(CurrencyRates, ConvertBothWaysThroughTheDownloadedTableAndStoreItAsReceived) {
  const std::string body = R"({"USD": 1, "BRL": 0.2})";
  Host().Serve(RatesPath, body);
  auto provider = NewProvider();
  CurrencyConverter converter(provider);

  // Equal codes need no table at all.
  EXPECT_DOUBLE_EQ(converter.ConvertCurrency(10.0, "EUR", "EUR"), 10.0);
  Update(*provider);

  EXPECT_DOUBLE_EQ(converter.ConvertCurrency(50.0, "BRL", "USD"), 10.0);
  EXPECT_DOUBLE_EQ(converter.ConvertCurrency(10.0, "USD", "BRL"), 50.0);
  EXPECT_FLOAT_EQ(converter.ConvertCurrency(50.0f, "BRL", "USD"), 10.0f);
  EXPECT_EQ(Host().Hits(RatesPath), 1);
  EXPECT_EQ(Data()->GetValue<std::string>("CurrencyRateCache", ""), body);
  EXPECT_EQ(Data()->GetValue<int64_t>("CurrencyRateCacheDate", 0), StartSeconds);

  try {
    converter.ConvertCurrency(1.0, "XYZ", "USD");
    FAIL() << "a currency without a rate converted";
  } catch (const CurrencyRateNotFoundException& error) {
    EXPECT_EQ(error.CurrencyCode, "XYZ");
    EXPECT_STREQ(error.what(), "Currency rate not found for currency [XYZ].");
  }
  // Codes compare exactly.
  EXPECT_THROW(converter.ConvertCurrency(1.0, "brl", "USD"), CurrencyRateNotFoundException);
}

TEST_F(CurrencyRates, TheStoredCopyServesForLessThanTwentyFourHoursCountedByRequests) {
  Host().Serve(RatesPath, R"({"USD": 1, "EUR": 1.1})");
  Update(*NewProvider());
  ASSERT_EQ(Host().Hits(RatesPath), 1);
  // The host changes; only a download would see it.
  Host().Serve(RatesPath, R"({"USD": 1, "EUR": 2})");

  struct Case {
    const char* when;
    int64_t ageSeconds;
    bool downloads;
  };
  for (const Case& c : {Case{"23.5 hours later", 23 * kHour + 1800, false},
                        Case{"the clock set back a day", -24 * kHour, false},
                        Case{"exactly 24 hours later", 24 * kHour, true}}) {
    DeviceClock().SetUnixSeconds(StartSeconds + c.ageSeconds);
    const int hitsBefore = Host().Hits(RatesPath);
    // A later launch: an empty map over the stored copy.
    auto provider = NewProvider();
    Update(*provider);
    EXPECT_EQ(Host().Hits(RatesPath) - hitsBefore, c.downloads ? 1 : 0) << c.when;
    EXPECT_DOUBLE_EQ((*provider)["EUR"], c.downloads ? 2.0 : 1.1) << c.when;
  }
  EXPECT_EQ(Data()->GetValue<int64_t>("CurrencyRateCacheDate", 0), StartSeconds + 24 * kHour);
}

// A static host configured with a user and password (http://user:password@host) is fetched
// with them, but the failure's line names the host and path only.
TEST_F(CurrencyRates, AFailedFetchIsLoggedWithoutTheHostsCredentials) {
  const std::string base = Host().BaseUrl();
  ASSERT_EQ(base.rfind("http://", 0), 0u);
  StaticFileHostSettings::SetBaseUrl("http://user:password@" + base.substr(7));
  Host().Serve(RatesPath, "{}", 500);
  auto provider = NewProvider();
  Update(*provider);

  EXPECT_EQ(Host().Hits(RatesPath), 5) << "the credentials still reach the host";
  EXPECT_EQ(AnalyticsLines(LogType::Error),
            std::vector<std::string>{"Failed to fetch updated values due to an exception Request to " + RatesUrl() +
                                     " failed: HTTP/1.1 500 Internal Server Error. Will keep using old cached values."});
  for (const auto& line : log->Messages()) EXPECT_EQ(line.find("password"), std::string::npos) << line;
}

TEST_F(CurrencyRates, FiveFailedTriesGiveTheExactMessageAndLeaveTheMapEmpty) {
  Host().Serve(RatesPath, "{}", 500);
  auto provider = NewProvider();
  Update(*provider);

  EXPECT_EQ(Host().Hits(RatesPath), 5);
  EXPECT_EQ(AnalyticsLines(LogType::Error),
            std::vector<std::string>{"Failed to fetch updated values due to an exception Request to " + RatesUrl() +
                                     " failed: HTTP/1.1 500 Internal Server Error. Will keep using old cached values."});
  EXPECT_TRUE(provider->IsDictionaryEmpty());
  EXPECT_FALSE(Data()->HasValue("CurrencyRateCache"));
  try {
    (*provider)["EUR"];
    FAIL() << "an empty table answered a rate";
  } catch (const CurrencyRatesNotInitializedException& error) {
    EXPECT_STREQ(error.what(), "Currency rates are not initialized.");
  }
}

TEST_F(CurrencyRates, AStaleCopyIsNeverReadWhenTheDownloadFails) {
  Host().Serve(RatesPath, R"({"USD": 1, "EUR": 1.1})");
  Update(*NewProvider());
  Host().Serve(RatesPath, "", 503);
  DeviceClock().SetUnixSeconds(StartSeconds + 25 * kHour);

  auto provider = NewProvider();
  Update(*provider);
  EXPECT_EQ(Host().Hits(RatesPath), 1 + 5);
  EXPECT_TRUE(provider->IsDictionaryEmpty());
  // The old copy stays stored as it was.
  EXPECT_EQ(Data()->GetValue<int64_t>("CurrencyRateCacheDate", 0), StartSeconds);
}

TEST_F(CurrencyRates, ABodyThatIsNoNumberMapKeepsTheTableAndStoresNothing) {
  for (const char* body : {"not json", "[1, 2]", R"({"EUR": "1.1"})", "{\"EUR\": {\"a\": 1}}"}) {
    log->Clear();
    Host().Serve(RatesPath, body);
    auto provider = NewProvider();
    Update(*provider);
    EXPECT_TRUE(provider->IsDictionaryEmpty()) << body;
    EXPECT_EQ(AnalyticsLines(LogType::Error).size(), 1u) << body;
    EXPECT_FALSE(Data()->HasValue("CurrencyRateCache")) << body;
  }
}

TEST_F(CurrencyRates, ATableWithARateOfNothingOrBeyondSenseIsRefusedWhole) {
  for (const char* body : {R"({"USD": 1, "EUR": 0})", R"({"USD": 1, "EUR": -5})", R"({"USD": 1e308})",
                           R"({"USD": 1, "EUR": 1e7})"}) {
    log->Clear();
    Host().Serve(RatesPath, body);
    auto provider = NewProvider();
    Update(*provider);
    EXPECT_TRUE(provider->IsDictionaryEmpty()) << body;
    ASSERT_EQ(AnalyticsLines(LogType::Error).size(), 1u) << body;
    EXPECT_NE(AnalyticsLines(LogType::Error)[0].find("outside 1e-09 to 1000000.0"), std::string::npos)
        << AnalyticsLines(LogType::Error)[0];
    EXPECT_FALSE(Data()->HasValue("CurrencyRateCache")) << body;
  }
  // The same for a stored copy that was edited: the update fails rather than use it.
  Host().Serve(RatesPath, R"({"USD": 1, "EUR": 1.08})");
  auto provider = NewProvider();
  Update(*provider);
  Data()->SetValue<std::string>("CurrencyRateCache", R"({"USD": 1, "EUR": -1})");
  auto restarted = NewProvider();
  EXPECT_THROW(Update(*restarted), std::runtime_error);
  EXPECT_TRUE(restarted->IsDictionaryEmpty());
}

TEST_F(CurrencyRates, RetriesWaitDoublingMillisecondsOfScaledTimeSoAPausedGameHoldsThem) {
  EXPECT_EQ(WebRequestExtensions::BackoffDelayMilliseconds(1, 1), 2);
  EXPECT_EQ(WebRequestExtensions::BackoffDelayMilliseconds(2, 1), 4);
  EXPECT_EQ(WebRequestExtensions::BackoffDelayMilliseconds(3, 1), 8);
  EXPECT_EQ(WebRequestExtensions::BackoffDelayMilliseconds(4, 1), 16);

  Host().Serve(RatesPath, "{}", 500);
  Engine::Time::SetTimeScale(0.0f);
  auto provider = NewProvider();
  auto update = provider->UpdateCurrencyRates();
  StepUntil([&] { return Host().Hits(RatesPath) == 1; });
  Frames().StepFrames(30);
  Client().WaitUntilIdle(std::chrono::seconds(5));
  EXPECT_EQ(Host().Hits(RatesPath), 1);
  EXPECT_FALSE(update.IsCompleted());

  Engine::Time::SetTimeScale(1.0f);
  Await(update);
  EXPECT_EQ(Host().Hits(RatesPath), 5);
}
