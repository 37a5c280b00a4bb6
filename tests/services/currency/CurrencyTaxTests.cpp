#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Application.hpp"
#include "services/currency/CurrencyTaxProvider.hpp"
#include "tests/services/currency/RatesTestBed.hpp"

using BrannicGames::Currency::CurrencyTaxProvider;
using Engine::LogType;
using Vantorel::Testing::RatesTestBed;

namespace {

struct CurrencyTax : ::testing::Test, RatesTestBed {
  ~CurrencyTax() override { Engine::Application::OverridePlatformForTests(std::nullopt); }
};

}  // namespace

TEST_F(CurrencyTax, TheStoreOfThePlatformTakesItsShareAndAMissingStoreTakesNothing) {
  struct Case {
    const char* platform;
    const char* file;
    double after;
    std::vector<std::string> errors;
  };
  for (const Case& c : {Case{"Android", R"({"GooglePlayStore": 0.3})", 7.0, {}},
                        Case{"IPhonePlayer", R"({"GooglePlayStore": 0.3, "AppleAppStore": 0.25})", 7.5, {}},
                        Case{"LinuxPlayer", R"({"GooglePlayStore": 0.3})", 10.0,
                             {"Unable to find tax rate for store: None"}},
                        Case{"LinuxPlayer", R"({"None": 0})", 10.0, {}}}) {
    log->Clear();
    Data()->Clear();
    Engine::Application::OverridePlatformForTests(c.platform);
    Host().Serve(TaxPath, c.file);
    std::shared_ptr<CurrencyTaxProvider> provider = Await(CurrencyTaxProvider::Create(Data(), logger, 24, Client()));
    double value = 10.0;
    provider->ApplyCurrentStoreTax(value);
    EXPECT_DOUBLE_EQ(value, c.after) << c.platform << " " << c.file;
    EXPECT_EQ(AnalyticsLines(LogType::Error), c.errors) << c.platform << " " << c.file;
    EXPECT_EQ(Data()->GetValue<std::string>("CurrencyTaxCache", ""), c.file);
  }
  EXPECT_EQ(Host().Hits(TaxPath), 4);
}

// A share outside 0 to 1 (or a number beyond any sense) would turn a purchase into a negative or
// huge revenue: such a table is refused whole with a line naming the store, nothing is stored,
// and the purchase counts in full, as without a table.
TEST_F(CurrencyTax, ATableWithAShareOutsideZeroToOneIsRefusedAndPurchasesCountInFull) {
  Engine::Application::OverridePlatformForTests("Android");
  for (const char* file : {R"({"GooglePlayStore": -5})", R"({"GooglePlayStore": 2.5, "None": 0})",
                           R"({"None": 0, "GooglePlayStore": 1e308})"}) {
    SCOPED_TRACE(file);
    log->Clear();
    Data()->Clear();
    Host().Serve(TaxPath, file);
    std::shared_ptr<CurrencyTaxProvider> provider = Await(CurrencyTaxProvider::Create(Data(), logger, 24, Client()));
    double value = 10.0;
    provider->ApplyCurrentStoreTax(value);
    EXPECT_DOUBLE_EQ(value, 10.0);
    const std::vector<std::string> errors = AnalyticsLines(LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Rate table value of 'GooglePlayStore' is "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(", outside 0.0 to 1.0"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Unable to find tax rate for store: GooglePlayStore");
    EXPECT_FALSE(Data()->HasValue("CurrencyTaxCache"));
  }
}
