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
